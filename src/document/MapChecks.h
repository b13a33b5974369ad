#pragma once

#include <QList>

class TMapDocument;

// What a map still lacks, for a gentle reminder; nothing here refuses anything.
struct TMapGaps
{
    QList<int> WithoutLink;    // areas whose URL is blank
    QList<int> WithoutAltText; // areas whose alt text is blank (screen readers need it)

    bool IsEmpty() const { return WithoutLink.isEmpty() && WithoutAltText.isEmpty(); }
};

TMapGaps FindMapGaps(const TMapDocument& Map);
