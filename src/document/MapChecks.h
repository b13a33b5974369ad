#pragma once

#include "document/TAreaTypes.h"

#include <QLatin1StringView>
#include <QList>
#include <QSize>
#include <QString>

#include <optional>

class TMapDocument;

// What a check of image maps can find. The names (CheckName) are what the command line
// prints and scripts match on; they are never translated.
enum class TCheckId : quint8
{
    MissingAlt,
    MissingHref,
    EmptyMap,
    MissingMap,
    UnusedMap,
    DuplicateMapName,
    BadCoords,
    UnknownShape,
    OutsidePicture,
    MissingPicture,
    HiddenArea,
    DuplicateArea,
    DefaultNotLast,
    LegacyMarkup
};

enum class TCheckSeverity : quint8
{
    Note,
    Warning,
    Error
};

// Every check, in the order of TCheckId.
inline constexpr TCheckId AllChecks[] = {
    TCheckId::MissingAlt,     TCheckId::MissingHref,  TCheckId::EmptyMap,
    TCheckId::MissingMap,     TCheckId::UnusedMap,    TCheckId::DuplicateMapName,
    TCheckId::BadCoords,      TCheckId::UnknownShape, TCheckId::OutsidePicture,
    TCheckId::MissingPicture, TCheckId::HiddenArea,   TCheckId::DuplicateArea,
    TCheckId::DefaultNotLast, TCheckId::LegacyMarkup};

QLatin1StringView CheckName(TCheckId Check);
// An error is a map that cannot work as written; a warning a map that works badly or
// for fewer people; a note markup that current browsers ignore.
TCheckSeverity CheckSeverity(TCheckId Check);
QLatin1StringView SeverityName(TCheckSeverity Severity);

// Why coordinates make no area.
enum class TBadCoords : quint8
{
    None,
    TooFewValues, // fewer values than the shape needs; such an area is never stored
    EmptyRectangle,
    EmptyCircle,
    TooFewPoints
};

// Why a stored area covers nothing (a rectangle or circle without width or height, a
// polygon of fewer than 3 points), or None.
TBadCoords BadCoordsOf(const TAreaRec& Area);

// A finding about one area of a list of areas.
struct TAreaFinding
{
    TCheckId Check = TCheckId::MissingAlt;
    int Area = 0;    // index in the list checked
    int SameAs = -1; // DuplicateArea: the index of the earlier area it repeats
    TBadCoords Coords = TBadCoords::None;
};

// The checks that need nothing but one map's areas, in their order, and the size of its
// picture (unknown: nothing is reported as reaching past it): missing-href, missing-alt,
// bad-coords, outside-picture, duplicate-area and hidden-area. The editor's reminder
// and the command line's check of whole pages both run these, so they never disagree.
//
// An area's pixels are those whose centre lies inside its shape (TAreaRegion). An area
// is hidden when every one of its pixels belongs to an earlier area: then no click can
// reach it. Rectangles covered by rectangles are decided exactly on the grid their
// edges make; any other case pixel by pixel within the area's box. A case too large to
// decide within a fixed amount of work is not reported, so a finding is always true.
QList<TAreaFinding> CheckAreas(const QList<TAreaRec>& Areas, std::optional<QSize> Picture);

// The finding as a sentence for a list of findings, naming the area by its number
// from 1 and its map.
QString AreaFindingText(const TAreaFinding& Finding, int AreaNumber, int SameAsNumber,
                        const QString& MapName, std::optional<QSize> Picture);
// The finding as a short phrase after the area's number, for the editor's hint:
// "reaches past the picture". Empty for missing-href and missing-alt, which the editor
// words itself.
QString AreaFindingPhrase(const TAreaFinding& Finding);

// What a map still lacks, for a gentle reminder; nothing here refuses anything.
struct TMapGaps
{
    QList<int> WithoutLink;    // areas whose URL is blank
    QList<int> WithoutAltText; // areas whose alt text is blank (screen readers need it)
    QList<TAreaFinding> Other; // every other finding of CheckAreas

    bool IsEmpty() const
    {
        return WithoutLink.isEmpty() && WithoutAltText.isEmpty() && Other.isEmpty();
    }
};

TMapGaps FindMapGaps(const TMapDocument& Map, std::optional<QSize> Picture = std::nullopt);
