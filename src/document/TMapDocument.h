#pragma once

#include "document/AreaGeometry.h"
#include "document/TAreaTypes.h"
#include "support/MapCodeStyle.h"

#include <QList>
#include <QSize>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QObject;
class TAreaGrid;
class TAreaRegion;

// Raised with a text; an empty text asks the host to clear the pane that shows it.
using TStatusMessageEvent = std::function<void(QObject* Sender, const QString& StatusMessage)>;

// Indices of the texts SetAreaProperty changes; they are also the tags of the rows of
// the area property panel.
enum TAreaProperty : quint8
{
    apName = 0,
    apURL = 1,
    apAltText = 2,
    apTarget = 3,
    apMouseOverText = 4,
};

// An attribute value as written between double quotes: both quotes, CR and LF become
// character references (&quot; &#39; &#13; &#10;), and a backslash ending the value
// becomes &#92;. Ampersands, angle brackets and other characters pass through as
// they are.
QString CleanAttr(const QString& Value);
// A text as written inside the single-quoted script string window.status='...': a
// backslash, both quotes, CR and LF become \\ \x27 \x22 \x0d \x0a.
QString StatusScriptText(const QString& Text);

// What to write for a map: its code alone or a whole page, and in which style.
struct TMapCodeRequest
{
    TMapCodeStyle Style = TMapCodeStyle::Classic;
    bool WholePage = false;
    // The page's title.
    QString Title = {};
    // How the code names the picture; empty for the picture's file name.
    QString ImageSource = {};
    // The language a whole page of the newer styles declares (its lang attribute).
    QString Language = QStringLiteral("en");
};

// One image map apart from its picture: the areas in creation order with their hit
// regions and texts, the map's own properties, and the HTML generated from them.
//
// The area lists can be absent (no picture was ever loaded into a new map); every
// reader treats that as a map without areas. The document is a value: copying it is
// cheap (the lists are shared until written, regions are immutable and shared), so it
// can be snapshot whole.
class TMapDocument
{
public:
    TMapDocument() = default;

    // Area lists ------------------------------------------------------------------
    void CreateAreaLists();
    void FreeAreaLists();
    bool HasAreaLists() const { return FAreas.has_value(); }
    int AreaCount() const { return FAreas ? int(FAreas->size()) : 0; }
    // Index must be valid.
    const TAreaRec& Area(int Index) const { return FAreas->at(Index); }
    // The first area whose region holds the picture pixel, or -1; older areas win.
    int RegionIndexAt(QPoint Pixel) const;

    // The first area with a handle at the picture point, else the first whose region
    // holds it, or -1; Handle tells which handle was hit (none for a body).
    int AreaAt(QPoint Picture, TAreaHandle& Handle) const;
    // Ascending indices of the areas that may reach into Box (picture pixels, edges
    // included) with their outline or handles: every one that does, perhaps a few more.
    QList<int> AreasMeeting(const TAreaExtent& Box) const;

    // Stores a copy of Area, an area made by RectArea, CircleArea or PolyArea, as the
    // last one, with its texts cut to MaxAreaTextLength characters, and returns its
    // index (-1 for an area of no kind). Adding creates the lists when they are absent,
    // clears the selection and regenerates the HTML.
    int AddArea(const TAreaRec& Area);
    // The same with the texts in the order name, URL, mouse-over text, alt text, target.
    int AddRectArea(qint32 X1, qint32 Y1, qint32 X2, qint32 Y2, const QString& Name,
                    const QString& URL, const QString& MouseOverText, const QString& AltText,
                    const QString& Target);
    int AddCircleArea(qint32 Left, qint32 Top, qint32 Right, qint32 Bottom, const QString& Name,
                      const QString& URL, const QString& MouseOverText, const QString& AltText,
                      const QString& Target);
    // Takes the first Count points, however many (drawing stops at MaxPolyPoints, pages
    // may hold more); Shifted moves each PasteOffset pixels right and down, as pasting
    // does, unless that would leave the 32-bit range.
    int AddPolyArea(const TPolyPoints& Points, int Count, const QString& Name, const QString& URL,
                    const QString& MouseOverText, const QString& AltText, const QString& Target,
                    bool Shifted);
    // Drops the area and its region; selection and hot indices follow the shift, and
    // point nowhere when they named the removed area. Does not regenerate the HTML.
    void RemoveArea(int Index);

    // Editing areas in place: each keeps its place in the map, rebuilds the area's hit
    // region and regenerates the HTML; false (nothing changed) for an invalid index.
    // Moves the area by (Dx, Dy) picture pixels; false, leaving it where it was, when a
    // coordinate would not fit 32 bits.
    bool OffsetArea(int Index, qint64 Dx, qint64 Dy);
    // Gives the area the coordinates of Shape, an area of the same kind; its texts stay.
    // False also when the coordinates are the ones it has.
    bool SetAreaGeometry(int Index, const TAreaRec& Shape);
    // New vertices for a polygon; false unless Index names a polygon and there are at
    // least 3 of them.
    bool SetPolyPoints(int Index, const TPolyPoints& Points);
    // Moves the area at From to position To, the others closing up; the selected and
    // hot indices follow their areas. The order decides which area a browser picks
    // where areas overlap: the first one in the map wins.
    bool MoveArea(int From, int To);

    // Selection and state -------------------------------------------------------------
    // Without a selection nothing happens; otherwise the text is replaced (an unknown
    // index changes nothing) and the HTML is regenerated.
    void SetAreaProperty(quint8 PropertyIndex, const QString& Value);
    // -1 clears the selection; a valid index makes every other area regular and that
    // one selected; any other index changes nothing.
    void SelectArea(int Index);
    int SelectedIndex() const { return FSelectedIndex; }
    const TAreaRec* SelectedArea() const;
    int HotIndex() const { return FHotIndex; }
    void SetHotIndex(int Index) { FHotIndex = Index; }
    const TAreaRec* HotArea() const;

    // Give the area the colours of a display state; true when they changed, so the
    // caller knows whether to draw it again. ShowAreaRegular ignores invalid indices.
    bool ShowAreaRegular(int Index);
    bool ShowAreaHot(int Index);
    bool ShowAreaSelected(int Index);
    // ShowAreaRegular for every area but KeepA and KeepB (-1: none); returns the
    // indices whose colours changed. It visits only areas that may not look regular.
    QList<int> ShowAreasRegularExcept(int KeepA, int KeepB);

    // Empties the map: new empty lists, no picture (name, size, alt text), default link
    // and target, no selection or hot area. Name, border and code style stay; no HTML,
    // no event.
    void ClearMap();

    // Takes the areas, the map's properties and the picture's name, size and alt text
    // from Snapshot, an earlier copy of a map; Selected (when valid there) becomes the
    // selection, nothing is hot, and every area is shown in its state with this map's
    // own colours. The events, their sender, the colours and the code style stay.
    // Regenerates the HTML.
    void RestoreContent(const TMapDocument& Snapshot, int Selected);

    // Reports "Rectangle (l,t) (r,b)", "Circle (x,y) Radius: r" or "Polygon with n
    // points" through OnAreaHint, with "  [n]" appended for a handle or vertex number
    // above 0. Does nothing for an index outside the map.
    void DescribeArea(int Index, int PointNumber);

    // HTML -------------------------------------------------------------------------
    // Builds the map code, or the whole page, into Result and raises OnNewHTML with
    // it. Without any area list, or with no areas and no page wanted, only the notice
    // "No Areas have been created yet." is raised and false is returned.
    bool GenerateHTML(const QString& Title, const QString& ImageSource, const QString& MapName,
                      const QString& DefaultURL, quint8 Border, bool WholePage,
                      QString& Result) const;
    // The code of this map as it stands, in the style and form the request asks for,
    // into Result, raising OnNewHTML with it. Classic is GenerateHTML with the map's
    // own name, default link and border. Fails as GenerateHTML does, and the SVG style
    // also without a picture size (a notice says so).
    bool GenerateOwnHTML(const TMapCodeRequest& Request, QString& Result) const;
    // The same in the classic style.
    bool GenerateOwnHTML(const QString& Title, bool WholePage, QString& Result,
                         const QString& ImageSource = QString()) const;
    // The map code for the current map in CodeStyle(), reaching the host only through
    // OnNewHTML; not built at all while no handler is assigned.
    void RegenerateHTML();
    // While one is held, RegenerateHTML only notes that the code is out of date, and
    // the outermost one builds it once when it ends: replacing a whole map takes
    // several steps that would each write the code of every area again.
    class TCodeBatch
    {
    public:
        explicit TCodeBatch(TMapDocument& Map);
        ~TCodeBatch();
        TCodeBatch(const TCodeBatch&) = delete;
        TCodeBatch& operator=(const TCodeBatch&) = delete;

    private:
        TMapDocument& FMap;
    };
    // The style RegenerateHTML writes in.
    TMapCodeStyle CodeStyle() const { return FCodeStyle; }
    void SetCodeStyle(TMapCodeStyle Value) { FCodeStyle = Value; }
    // The picture's file name without its folder, as image sources name it.
    QString GraphicFileNameOnly() const;

    // Map properties: plain values, no side effect ------------------------------------
    QString MapName() const { return FMapName; }
    void SetMapName(const QString& Value) { FMapName = Value; }
    QString DefaultURL() const { return FDefaultURL; }
    void SetDefaultURL(const QString& Value) { FDefaultURL = Value; }
    QString DefaultTarget() const { return FDefaultTarget; }
    void SetDefaultTarget(const QString& Value) { FDefaultTarget = Value; }
    qint32 Border() const { return FBorder; }
    void SetBorder(qint32 Value) { FBorder = Value; }
    QString GraphicFilename() const { return FGraphicFilename; }
    void SetGraphicFilename(const QString& Value) { FGraphicFilename = Value; }
    // The picture's alt attribute, which the newer styles write (the classic markup
    // has none).
    QString PictureAltText() const { return FPictureAltText; }
    void SetPictureAltText(const QString& Value) { FPictureAltText = Value; }
    // The picture's own size in pixels, as whoever loads the picture tells it; empty
    // while unknown. The newer styles write it as the picture's width and height, and
    // the SVG style cannot do without it.
    QSize PictureSize() const { return FPictureSize; }
    void SetPictureSize(QSize Value) { FPictureSize = Value; }
    // The full path of the page the map is saved to, kept for the host (empty: not
    // saved yet). Clearing or restoring the map leaves it alone.
    QString HTMLFilename() const { return FHTMLFilename; }
    void SetHTMLFilename(const QString& Value) { FHTMLFilename = Value; }

    // Display state colours (0x00BBGGRR); changing one recolours no existing area until
    // that area is shown in a state again.
    TColor RegularGridColor() const { return FRegularGridColor; }
    void SetRegularGridColor(TColor Value)
    {
        FRegularGridColor = Value;
        FAnyMayBeTinted = true;
    }
    TColor RegularBoxColor() const { return FRegularBoxColor; }
    void SetRegularBoxColor(TColor Value)
    {
        FRegularBoxColor = Value;
        FAnyMayBeTinted = true;
    }
    TColor MouseOverGridColor() const { return FMouseOverGridColor; }
    void SetMouseOverGridColor(TColor Value) { FMouseOverGridColor = Value; }
    TColor MouseOverBoxColor() const { return FMouseOverBoxColor; }
    void SetMouseOverBoxColor(TColor Value) { FMouseOverBoxColor = Value; }
    TColor SelectedGridColor() const { return FSelectedGridColor; }
    void SetSelectedGridColor(TColor Value) { FSelectedGridColor = Value; }
    TColor SelectedBoxColor() const { return FSelectedBoxColor; }
    void SetSelectedBoxColor(TColor Value) { FSelectedBoxColor = Value; }

    // Events, skipped when unassigned; Sender is whatever SetEventSender named (the
    // editor that owns the document).
    TStatusMessageEvent OnNewHTML;
    TStatusMessageEvent OnAreaHint;
    // Areas were added, removed, reshaped, reordered or restored: whoever shows them
    // draws them again.
    std::function<void(QObject* Sender)> OnAreasChanged;
    void SetEventSender(QObject* Sender) { FEventSender = Sender; }

private:
    void RaiseNewHTML(const QString& Html) const;
    // Stores a geometry change of the area at Index with a hit region to match.
    void ReplaceGeometry(int Index, TAreaRec Area);
    void AreasChanged();
    bool IsValidIndex(int Index) const { return Index >= 0 && Index < AreaCount(); }
    // The grid over the areas as they stand, built on first use after a change.
    const TAreaGrid& Grid() const;
    // Areas changed places or came from elsewhere: the grid is out of date, and the
    // indices of tinted areas say nothing any more.
    void AreasMoved()
    {
        FGrid.reset();
        FAnyMayBeTinted = true;
    }

    std::optional<QList<TAreaRec>> FAreas;
    // Entry i is the hit region of FAreas[i].
    std::optional<QList<std::shared_ptr<const TAreaRegion>>> FRegions;
    // Shared by copies until either side's areas change; never changed once built.
    mutable std::shared_ptr<const TAreaGrid> FGrid;
    int FSelectedIndex = -1;
    int FHotIndex = -1;
    // Areas shown hot or selected since they were last shown regular; with
    // FAnyMayBeTinted, any area may be (colours or places changed since).
    // At most a few indices; a list copies with the map for free.
    QList<int> FTinted;
    bool FAnyMayBeTinted = false;

    QString FMapName = QStringLiteral("NotNamed");
    QString FDefaultURL;
    QString FDefaultTarget;
    qint32 FBorder = 0;
    QString FGraphicFilename;
    QString FPictureAltText;
    QSize FPictureSize;
    QString FHTMLFilename;
    TMapCodeStyle FCodeStyle = TMapCodeStyle::Classic;
    // A batch belongs to the document it was opened on: copies start without one.
    struct TCodeBatchState
    {
        int Depth = 0;
        bool OutOfDate = false;
        TCodeBatchState() = default;
        TCodeBatchState(const TCodeBatchState&) {}
        TCodeBatchState& operator=(const TCodeBatchState&) { return *this; }
    } FCodeBatch;

    TColor FRegularGridColor = 0x00A0A0A0;
    TColor FRegularBoxColor = 0x00000000;
    TColor FMouseOverGridColor = 0x000000EC;
    TColor FMouseOverBoxColor = 0x00000000;
    TColor FSelectedGridColor = 0x00FF8000;
    TColor FSelectedBoxColor = 0x00000000;

    QObject* FEventSender = nullptr;
};
