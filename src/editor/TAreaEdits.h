#pragma once

#include "document/TAreaTypes.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPoint>
#include <QSize>
#include <QString>

class TMapDocument;

// All the area commands may reach of the editor.
class TAreaEditsHost
{
public:
    virtual TMapDocument& Document() = 0;
    virtual QSize PictureSize() const = 0;
    // Picture pixels of the latest right-click, where the vertex commands act.
    virtual QPoint ContextPoint() const = 0;
    // Ends whatever the mouse is doing, before a command acts.
    virtual void EndEveryGesture() = 0;
    // The map changed: it is drawn again and the change is one undo step named Text.
    virtual void MapEdited(const QString& Text, int MergeKey = -1) = 0;
    virtual void ShowPrompt(const QString& Text) = 0;
    // The selected area was removed from under the pointer.
    virtual void SelectedAreaRemoved() = 0;
    // Areas came, went or changed places; SelectionToo when the selection may have too.
    virtual void AreaListChanged(bool SelectionToo) = 0;

protected:
    ~TAreaEditsHost() = default;
};

// Commands on the selected area: the area clipboard, nudging, vertices and the map
// order. Each change is one undo step. The copied area lives in the editor's own
// clipboard, not the system's, and outlives maps and pictures.
class TAreaEdits
{
    Q_DECLARE_TR_FUNCTIONS(TAreaEdits)

public:
    explicit TAreaEdits(TAreaEditsHost& Host) : FHost(Host) {}

    void CopyArea();
    void CutArea();
    // Shift held in Modifiers pastes exactly over the copied area.
    void PasteArea(Qt::KeyboardModifiers Modifiers = QGuiApplication::keyboardModifiers());
    void DeleteArea();
    bool CanPasteArea() const { return FClipArea.Style != asNone; }

    // Moves the selected area by (Dx, Dy) picture pixels, only as far as the picture
    // allows; a run of nudges to one area is a single undo step.
    void NudgeSelectedArea(int Dx, int Dy);
    // The vertex commands act where the latest right-click was, on the selected
    // polygon: inserting on an edge (up to 100 vertices), deleting a vertex (never
    // below 3).
    bool CanInsertVertex() const;
    bool CanDeleteVertex() const;
    void InsertVertex();
    void DeleteVertex();
    // Where areas overlap, the first one in the map is the one a click picks.
    bool CanBringToFront() const;
    bool CanSendToBack() const;
    void BringToFront();
    void SendToBack();

    // Shown when the pasted copy cannot lie beside the copied area without a coordinate
    // leaving the 32-bit range.
    static QString PastedInPlaceText()
    {
        return tr("The area cannot be moved that far: pasted over the copied area.");
    }

private:
    const TAreaPoly* SelectedPolygon() const;
    void RemoveSelectedArea(const QString& StepText);

    TAreaEditsHost& FHost;
    TAreaRec FClipArea;
};
