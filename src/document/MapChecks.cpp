#include "document/MapChecks.h"

#include "document/TMapDocument.h"

TMapGaps FindMapGaps(const TMapDocument& Map)
{
    TMapGaps Gaps;
    for (int I = 0; I < Map.AreaCount(); ++I) {
        const TAreaRec& Area = Map.Area(I);
        if (Area.URL.trimmed().isEmpty())
            Gaps.WithoutLink << I;
        if (Area.AltText.trimmed().isEmpty())
            Gaps.WithoutAltText << I;
    }
    return Gaps;
}
