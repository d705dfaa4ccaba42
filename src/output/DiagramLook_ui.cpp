/*
 * Loads the diagram picture from the Images folder under the program folder.
 */
#include "output/DiagramLook_ui.h"

Picture LoadDiagramPicture() { return LoadPicture(DeclCalcs::ProgramFolder + "/Images/PartivoD6.svg"); }
