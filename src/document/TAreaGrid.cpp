#include "document/TAreaGrid.h"

#include <algorithm>
#include <cmath>

namespace {

// An area covering more cells than this is cheaper to offer everywhere.
constexpr qint64 MaxCellsPerArea = 64;
// The grid never grows past this many cells a side, whatever the count of areas.
constexpr qint64 MaxCellsPerSide = 1024;

} // namespace

TAreaGrid::TAreaGrid(const std::vector<TAreaExtent>& Boxes) : FCount(int(Boxes.size()))
{
    if (Boxes.empty()) {
        FStart.assign(2, 0);
        return;
    }
    qint64 Left = Boxes.front().Left, Top = Boxes.front().Top;
    qint64 Right = Boxes.front().Right, Bottom = Boxes.front().Bottom;
    for (const TAreaExtent& Box : Boxes) {
        Left = std::min(Left, Box.Left);
        Top = std::min(Top, Box.Top);
        Right = std::max(Right, Box.Right);
        Bottom = std::max(Bottom, Box.Bottom);
    }
    // About one cell per area, cells roughly square.
    const double Width = double(Right - Left) + 1, Height = double(Bottom - Top) + 1;
    const double Count = double(Boxes.size());
    const auto Side = [](double Cells) {
        return int(std::clamp<double>(std::round(Cells), 1, MaxCellsPerSide));
    };
    FColumns = Side(std::sqrt(Count * Width / Height));
    FRows = Side(Count / FColumns);
    FLeft = Left;
    FTop = Top;
    FRight = Right;
    FBottom = Bottom;
    FCellWidth = std::max<qint64>(1, qint64(std::ceil(Width / FColumns)));
    FCellHeight = std::max<qint64>(1, qint64(std::ceil(Height / FRows)));

    // Two passes: count each cell's areas, then place them, in map order.
    const size_t CellCount = size_t(FColumns) * size_t(FRows);
    FStart.assign(CellCount + 1, 0);
    std::vector<bool> Wide(Boxes.size(), false);
    const auto ForCells = [this](const TAreaExtent& Box, auto&& Visit) {
        const int C0 = Column(Box.Left), C1 = Column(Box.Right);
        const int R0 = Row(Box.Top), R1 = Row(Box.Bottom);
        for (int R = R0; R <= R1; ++R) {
            for (int C = C0; C <= C1; ++C)
                Visit(size_t(R) * size_t(FColumns) + size_t(C));
        }
    };
    for (size_t I = 0; I < Boxes.size(); ++I) {
        const TAreaExtent& Box = Boxes[I];
        const qint64 Cells = (qint64(Column(Box.Right)) - Column(Box.Left) + 1) *
                             (qint64(Row(Box.Bottom)) - Row(Box.Top) + 1);
        if (Cells > MaxCellsPerArea) {
            Wide[I] = true;
            FWide.push_back(int(I));
            continue;
        }
        ForCells(Box, [this](size_t Cell) { ++FStart[Cell + 1]; });
    }
    for (size_t Cell = 0; Cell < CellCount; ++Cell)
        FStart[Cell + 1] += FStart[Cell];
    FItems.resize(size_t(FStart[CellCount]));
    std::vector<int> Filled(FStart.begin(), FStart.end() - 1);
    for (size_t I = 0; I < Boxes.size(); ++I) {
        if (!Wide[I])
            ForCells(Boxes[I], [&](size_t Cell) { FItems[size_t(Filled[Cell]++)] = int(I); });
    }
}

int TAreaGrid::Column(qint64 X) const
{
    // Places outside the grid fall into its edge cells; the caller's exact test
    // rejects what they bring.
    if (X < FLeft)
        return 0;
    return int(std::min<qint64>((X - FLeft) / FCellWidth, FColumns - 1));
}

int TAreaGrid::Row(qint64 Y) const
{
    if (Y < FTop)
        return 0;
    return int(std::min<qint64>((Y - FTop) / FCellHeight, FRows - 1));
}

QList<int> TAreaGrid::At(qint64 X, qint64 Y) const
{
    return Meeting({X, Y, X, Y});
}

QList<int> TAreaGrid::Meeting(const TAreaExtent& Box) const
{
    // The grid spans the union of the boxes: nothing lies beyond it.
    if (FStart.back() == 0 && FWide.empty())
        return {};
    if (Box.Right < FLeft || Box.Bottom < FTop || Box.Left > FRight || Box.Top > FBottom)
        return {};
    std::vector<int> Near;
    const int C0 = Column(Box.Left), C1 = Column(Box.Right);
    const int R0 = Row(Box.Top), R1 = Row(Box.Bottom);
    for (int R = R0; R <= R1; ++R) {
        for (int C = C0; C <= C1; ++C) {
            const size_t Cell = size_t(R) * size_t(FColumns) + size_t(C);
            Near.insert(Near.end(), FItems.begin() + FStart[Cell],
                        FItems.begin() + FStart[Cell + 1]);
        }
    }
    // One cell's list is in map order already; several cells share areas.
    if (Near.size() * 16 > size_t(FCount)) {
        // Many candidates, as a repaint of a whole view brings: one pass over a map of
        // every area beats sorting them.
        std::vector<char> Seen(size_t(FCount), 0);
        for (const int I : Near)
            Seen[size_t(I)] = 1;
        Near.clear();
        for (int I = 0; I < FCount; ++I) {
            if (Seen[size_t(I)])
                Near.push_back(I);
        }
    } else if (R0 != R1 || C0 != C1) {
        std::sort(Near.begin(), Near.end());
        Near.erase(std::unique(Near.begin(), Near.end()), Near.end());
    }
    QList<int> Found(qsizetype(Near.size() + FWide.size()));
    std::merge(Near.begin(), Near.end(), FWide.begin(), FWide.end(), Found.begin());
    return Found;
}
