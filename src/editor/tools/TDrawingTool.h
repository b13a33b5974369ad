#pragma once

#include "document/TAreaTypes.h"
#include "editor/TRubberFigure.h"

#include <QCoreApplication>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QtGlobal>

#include <memory>

class QImage;

// All a drawing tool may reach of the editor. Points are display pixels relative to the
// displayed picture's corner; the host turns them into picture pixels.
class TToolHost
{
public:
    virtual QSize DisplaySize() const = 0;
    virtual QPoint ToPicture(QPoint DisplayPoint) const = 0;
    virtual QPoint ToDisplay(QPoint PicturePoint) const = 0;
    // The picture at full size, for tools that look at its pixels.
    virtual const QImage& Picture() const = 0;
    virtual void ShowPrompt(const QString& Text) = 0;
    // Shown over the areas while the pointer is over the picture; an empty figure
    // removes it.
    virtual void ShowFigure(const TRubberFigure& Figure) = 0;
    // Stores the finished area as one undo step named StepText; Prompt follows unless
    // the host chose another tool meanwhile.
    virtual void AddDrawnArea(const TAreaRec& Area, const QString& StepText,
                              const QString& Prompt) = 0;
    virtual void ShowMessage(const QString& Text) = 0;
    // A question with Yes and No; true only for Yes.
    virtual bool Confirm(const QString& Text) = 0;

protected:
    ~TToolHost() = default;
};

// A tool that draws a new area with clicks. The editor routes the mouse to it in fixed
// steps: the first click begins a figure, pointer moves over the picture track it (or
// hover, before it begins), later clicks and a double-click place or finish it, and a
// right-click or any command cancels it. A tool keeps only its unfinished figure; the map changes
// through the host when the figure is done.
class TDrawingTool
{
public:
    explicit TDrawingTool(TToolHost& Host) : FHost(Host) {}
    virtual ~TDrawingTool() = default;
    TDrawingTool(const TDrawingTool&) = delete;
    TDrawingTool& operator=(const TDrawingTool&) = delete;

    // What the status bar says and the cursor the picture shows when the tool is chosen.
    virtual QString Prompt() const = 0;
    virtual int Cursor() const = 0;

    // Whether a figure is under way.
    bool Active() const { return FActive; }
    virtual void Begin(QPoint At) = 0;
    virtual void Track(QPoint At) = 0;
    virtual void Click(QPoint At) = 0;
    virtual void DoubleClick() {}
    // The pointer moved over the picture while no figure is under way.
    virtual void Hover(QPoint At) { Q_UNUSED(At); }
    // A turn of the wheel over the picture (Delta in eighths of a degree, positive away
    // from the user); true when the tool took it, so that it neither scrolls nor zooms.
    virtual bool Wheel(int Delta, Qt::KeyboardModifiers Modifiers)
    {
        Q_UNUSED(Delta);
        Q_UNUSED(Modifiers);
        return false;
    }
    // Abandons the figure and says what to do next.
    virtual void Cancel() = 0;
    // Forgets the figure without a word, as a new map or a restored state needs.
    virtual void Reset() { FActive = false; }
    // The unfinished figure as it would be shown now.
    virtual TRubberFigure Figure() const = 0;

protected:
    TToolHost& Host() const { return FHost; }
    void SetActive(bool Value) { FActive = Value; }

private:
    TToolHost& FHost;
    bool FActive = false;
};

// The tool of a kind, or null for the selection arrow: the one place that tells the
// kinds apart.
std::unique_ptr<TDrawingTool> MakeDrawingTool(TAreaStyle Kind, TToolHost& Host);
