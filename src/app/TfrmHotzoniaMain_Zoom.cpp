// Zooming around the same view, the rulers that follow the scroll position, and the
// mouse wheel over the picture.
#include "app/TfrmHotzoniaMain.h"

#include "app/TRuler.h"
#include "editor/THotzoniaPanel.h"

#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>

#include <cmath>

void TfrmHotzoniaMain::ZoomStep(TZoomKind Kind)
{
    if (FZooming)
        return;
    FZooming = true;

    const double Z = FEditor->GraphicInfo().Zoom;
    double Factor = 1.0;
    switch (Kind) {
    case TZoomKind::In:
        if (Z == 8.0) {
            FZooming = false;
            return;
        }
        FEditor->ZoomIn();
        Factor = 2.0;
        break;
    case TZoomKind::Out:
        if (Z == 0.25) {
            FZooming = false;
            return;
        }
        FEditor->ZoomOut();
        Factor = 0.5;
        break;
    case TZoomKind::Normal:
        FEditor->ZoomNormal();
        break;
    }

    // The same part of the picture stays at the top left.
    QScrollBar* Vertical = scrImage->verticalScrollBar();
    QScrollBar* Horizontal = scrImage->horizontalScrollBar();
    const int Top = Vertical->value();
    const int Left = Horizontal->value();
    Vertical->setValue(0);
    Horizontal->setValue(0);
    FEditor->LayoutPanel();
    if (Factor != 1.0) {
        Vertical->setValue(int(std::trunc(Top * Factor)));
        Horizontal->setValue(int(std::trunc(Left * Factor)));
    }
    ShowZoom();
    FZooming = false;
}

void TfrmHotzoniaMain::ShowZoom()
{
    // Label and rulers follow the editor's own factor, so no sequence of zooms and
    // picture changes can make them drift apart.
    const double Z = FEditor->GraphicInfo().Zoom > 0 ? FEditor->GraphicInfo().Zoom : 1.0;
    //: The zoom factor in the status bar, as in "100%"
    spZoom->setText(tr("%1%").arg(int(std::trunc(Z * 100))));
    // The smallest view labels less often, so the numbers do not crowd.
    const bool Smallest = Z <= 0.25;
    for (TRuler* Ruler : {rulerHorz, rulerVert}) {
        Ruler->SetUnitScale(Z);
        Ruler->SetLabelSpacing(Smallest ? 100 : 50);
        Ruler->SetTickSpacing(Smallest ? 10 : 5);
    }
    SyncRulers();
}

void TfrmHotzoniaMain::SyncRulers()
{
    const double Z = FEditor->GraphicInfo().Zoom > 0 ? FEditor->GraphicInfo().Zoom : 1.0;
    // The picture sits ImageMargin pixels into the editor at every zoom.
    constexpr int Margin = THotzoniaPanel::ImageMargin;
    rulerVert->SetViewPosition((scrImage->verticalScrollBar()->value() - Margin) / Z);
    rulerHorz->SetViewPosition((scrImage->horizontalScrollBar()->value() - Margin) / Z);
}

void TfrmHotzoniaMain::FormMouseWheel(Qt::KeyboardModifiers Shift, int WheelDelta,
                                      int SidewaysDelta)
{
    if (FZooming)
        return;
    // The drawing tool may use the wheel for itself (Trace Region's Shift+wheel).
    if (FEditor->ImageWheel(Shift, WheelDelta))
        return;
    // A delta of 0 says nothing about its direction: it neither scrolls nor zooms.
    const auto Scroll = [](QScrollBar* Bar, int Delta) {
        if (Delta != 0)
            Bar->setValue(Bar->value() + (Delta > 0 ? -10 : 10));
    };
    if (Shift.testFlag(Qt::ShiftModifier) && WheelDelta != 0) {
        const int Tag = WheelDelta > 0 ? cmZoomIn : cmZoomOut;
        if (Command(Tag)->isEnabled())
            MenuClick(Command(Tag));
    } else {
        // A bar with no range to scroll is hidden, whether or not it was laid out yet.
        const QScrollBar* Up = scrImage->verticalScrollBar();
        const bool Vertical = Up->maximum() > Up->minimum() && !Shift.testFlag(Qt::ControlModifier);
        Scroll(Vertical ? scrImage->verticalScrollBar() : scrImage->horizontalScrollBar(),
               WheelDelta);
        Scroll(scrImage->horizontalScrollBar(), SidewaysDelta);
    }
    UpdateCommandStates();
}
