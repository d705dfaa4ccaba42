// What the parameter and results views share: their look, their OK and Help, and the way they
// write their grids.
#pragma once

#include "core/DeclCalcs.h"
#include "core/DialogLook.h"
#include "core/HelpViewer.h"
#include "platform/Forms.h"
#include "platform/Grid.h"

#include <string>
#include <vector>

// No title bar and out of the task bar; the title strip; bold OK (the default button) and Help,
// first in the focus order.
void MakeOutputViewLook(FormBase& view, Label& title, CommandButton& ok, CommandButton& help);

// The look, and the title strip "Label1" registered for the help viewer to set back.
template <class View>
void MakeOutputView(View& view, Label& title, CommandButton& ok, CommandButton& help)
{
    MakeOutputViewLook(view, title, ok, help);
    RegisterTitleStrip(view, "Label1", title);
}

// OK: the view goes, and the focus moves on to the next output button of the main window.
void CloseOutputView(FormBase& view, CommandButton& next);

// Help: the title strip greys and the viewer opens on the key; the viewer's Close gives the strip
// its colour back and clears the key.
template <class Viewer>
void OpenViewHelp(Label& title, const char* key)
{
    title.SetBackColor(kTitleGreyColour);
    DeclCalcs::HelpTopic = key;
    Form<Viewer>().Show(ShowStyle::Modal);
}

// Rows, columns, the widths of the first columns (twips) and one alignment code per column
// listed (columns left out keep the default).
struct GridShape {
    int rows, cols;
    std::vector<int> widths;
    std::vector<std::pair<int, int>> alignments;  // column, code
};
void ShapeGrid(Grid& grid, const GridShape& shape);

// One cell: row, column, text.
void SetCell(Grid& grid, int row, int col, const std::string& text);
// A column written downwards from firstRow, one row a text.
void FillDown(Grid& grid, int col, int firstRow, const std::vector<std::string>& texts);
// Rows written from row 0, each from column 0 to as many texts as it has.
void FillRows(Grid& grid, const std::vector<std::vector<std::string>>& rows);
