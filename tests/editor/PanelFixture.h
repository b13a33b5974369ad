#pragma once

// The real editor panel showing a picture (white unless a test paints one), driven with
// mouse events as a user would, with everything it tells its host recorded.

#include "PictureFiles.h"
#include "editor/THotzoniaPanel.h"

#include <QDir>
#include <QtTest>

namespace PanelFixture {

inline constexpr int ShortPressDelay = 20;
inline const QPoint Margin(THotzoniaPanel::ImageMargin, THotzoniaPanel::ImageMargin);

inline QRect BoxOf(const TAreaRec& Area)
{
    const TAreaBox& B = Area.Style == asCircle ? *Area.Circle : *Area.Box;
    return QRect(QPoint(B.Left, B.Top), QPoint(B.Right, B.Bottom));
}

inline QList<QPoint> VerticesOf(const TAreaRec& Area)
{
    return Area.Poly->Points;
}

inline TPolyPoints Points(std::initializer_list<QPoint> List)
{
    return TPolyPoints(List);
}

// A panel showing a picture, with everything it tells its host recorded.
class TPanelFixture
{
public:
    THotzoniaPanel Panel;
    QStringList Events; // event names in the order they came
    QStringList Prompts;
    QString LastHint;
    QString LastHtml;

    // ZoomSteps doubles the zoom that often, or halves it for a negative count.
    TPanelFixture(const QDir& Folder, QSize PictureSize, int ZoomSteps = 0)
        : TPanelFixture(Folder,
                        PictureFiles::Filled(PictureSize.width(), PictureSize.height(), Qt::white),
                        ZoomSteps)
    {}
    TPanelFixture(const QDir& Folder, const QImage& Picture, int ZoomSteps = 0)
    {
        const QString Path = PictureFiles::WriteImage(
            Folder, QStringLiteral("picture-%1x%2.png").arg(Picture.width()).arg(Picture.height()),
            Picture, "png");
        QString Error;
        if (!Panel.LoadGraphic(Path, true, Error))
            qFatal("%s", qPrintable(Error));
        for (int I = 0; I < ZoomSteps; ++I)
            Panel.ZoomIn();
        for (int I = 0; I > ZoomSteps; --I)
            Panel.ZoomOut();
        Panel.LayoutPanel();
        Panel.SetPressDelay(ShortPressDelay);
        Panel.show();
        Panel.OnStatusMessage = [this](QObject*, const QString& Text) { Prompts << Text; };
        Panel.OnAreaHint = [this](QObject*, const QString& Text) { LastHint = Text; };
        Panel.OnNewHTML = [this](QObject*, const QString& Html) {
            Events << QStringLiteral("NewHTML");
            LastHtml = Html;
        };
        Panel.OnAreaCreated = [this](QObject*) { Events << QStringLiteral("AreaCreated"); };
        Panel.OnAreaSelected = [this](QObject*) {
            Events << QStringLiteral("AreaSelected(%1)").arg(Panel.Map().SelectedIndex());
        };
        Panel.OnBeforeSelectionChange = [this](QObject*) { Events << QStringLiteral("Before"); };
        Panel.OnContextMenu = [this](QObject*) { Events << QStringLiteral("ContextMenu"); };
        Panel.OnUpdateAreas = [this](QObject*) { Events << QStringLiteral("UpdateAreas"); };
    }

    // Positions are display pixels of the picture.
    void Click(QPoint At, Qt::MouseButton Button = Qt::LeftButton)
    {
        QTest::mouseClick(&Panel, Button, {}, At + Margin);
    }
    // Sent straight to the panel: a move to where the system's pointer already is (as
    // the previous test left it) would otherwise never arrive.
    void Move(QPoint At)
    {
        const QPointF Local = At + Margin;
        QMouseEvent Event(QEvent::MouseMove, Local, Panel.mapToGlobal(Local), Qt::NoButton,
                          Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&Panel, &Event);
    }
    // A second click in quick succession, as the system reports it: press, release,
    // double-click in place of the second press, release.
    void DoubleClick(QPoint At)
    {
        Click(At);
        QTest::mouseDClick(&Panel, Qt::LeftButton, {}, At + Margin);
        QTest::mouseRelease(&Panel, Qt::LeftButton, {}, At + Margin);
    }
    // Holds the button long enough for a press and drags through the points, keeping
    // the button down; returns where the pointer is.
    QPoint Hold(QPoint From, std::initializer_list<QPoint> Through)
    {
        QTest::mousePress(&Panel, Qt::LeftButton, {}, From + Margin);
        QTest::qWait(3 * ShortPressDelay);
        QPoint Last = From;
        for (QPoint At : Through)
            Move(Last = At);
        return Last;
    }
    void Release(QPoint At) { QTest::mouseRelease(&Panel, Qt::LeftButton, {}, At + Margin); }
    // Holds, drags through the points and releases.
    void Drag(QPoint From, std::initializer_list<QPoint> Through) { Release(Hold(From, Through)); }
    // The display pixel showing picture pixel Picture at the current zoom.
    QPoint Shown(QPoint Picture) const
    {
        const qint64 Hd = Panel.DisplaySize().height();
        const qint64 H = Panel.GraphicInfo().Height;
        return QPoint(int(Picture.x() * Hd / H), int(Picture.y() * Hd / H));
    }
    void UseArrow() { Panel.ChangeAreaMode(asNone); }
};

} // namespace PanelFixture
