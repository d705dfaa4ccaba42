// What the diagram window and the printable diagram page share: the look of their labels, the
// picture and the label texts. Both name their labels alike.
#pragma once

#include "core/DeclCalcs.h"
#include "output/DiagramText.h"
#include "platform/Forms.h"

// The picture file both show behind their labels.
Picture LoadDiagramPicture();

// White window, product name in 24-point type on white, the heading 12-point bold, the
// figures centred; every label but the product name's and the version's lets the picture show.
template <class Diagram>
void MakeDiagramLook(Diagram& d)
{
    d.SetShowInTaskbar(false);
    d.SetBackColor(vbWhite);
    d.Label11.SetFont(Font{"MS Sans Serif", 24, false, false});
    d.Label11.SetBackColor(vbWhite);
    d.Label10.SetBackColor(vbWhite);
    d.Label1.SetFont(BoldFont(12));
    d.Label1.SetTransparent(true);
    for (Label* l : {&d.Label2, &d.Label3, &d.Label4, &d.Label5, &d.Label6, &d.Label7, &d.Label8, &d.Label9}) {
        l->SetAlignment(Alignment::Center);
        l->SetTransparent(true);
    }
}

// The heading, the version, the fugacity and total mass, and the seven compartments.
template <class Diagram>
void FillDiagram(Diagram& d)
{
    using namespace DeclCalcs;
    d.Label1.SetCaption(DiagramText::Heading());
    d.Label10.SetCaption(VersionText);
    d.Label8.SetCaption(DiagramText::FugacityAndMass());
    d.Label2.SetCaption(DiagramText::Compartment(Sediment));
    d.Label3.SetCaption(DiagramText::Compartment(Air));
    d.Label4.SetCaption(DiagramText::Compartment(Water));
    d.Label5.SetCaption(DiagramText::Compartment(Soil));
    d.Label6.SetCaption(DiagramText::Compartment(SusPart));
    d.Label7.SetCaption(DiagramText::Compartment(Fish));
    d.Label9.SetCaption(DiagramText::Compartment(Aerosol));
}
