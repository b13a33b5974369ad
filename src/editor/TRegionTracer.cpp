#include "editor/TRegionTracer.h"

#include <algorithm>
#include <cmath>
#include <queue>

namespace {

// The formats the tracer reads directly; premultiplied pixels compare as well as plain
// ones, since equal colours stay equal.
bool IsReadable(QImage::Format Format)
{
    return Format == QImage::Format_RGB32 || Format == QImage::Format_ARGB32 ||
           Format == QImage::Format_ARGB32_Premultiplied;
}

struct TSimilarColor
{
    int Red;
    int Green;
    int Blue;
    int Alpha;
    int Tolerance;

    bool operator()(QRgb Pixel) const
    {
        return std::abs(qRed(Pixel) - Red) <= Tolerance &&
               std::abs(qGreen(Pixel) - Green) <= Tolerance &&
               std::abs(qBlue(Pixel) - Blue) <= Tolerance &&
               std::abs(qAlpha(Pixel) - Alpha) <= Tolerance;
    }
};

double SegmentDistance2(QPoint P, QPoint A, QPoint B)
{
    const double DX = double(B.x()) - A.x();
    const double DY = double(B.y()) - A.y();
    const double PX = double(P.x()) - A.x();
    const double PY = double(P.y()) - A.y();
    const double Length2 = DX * DX + DY * DY;
    const double T = Length2 > 0 ? std::clamp((PX * DX + PY * DY) / Length2, 0.0, 1.0) : 0.0;
    const double EX = T * DX - PX;
    const double EY = T * DY - PY;
    return EX * EX + EY * EY;
}

} // namespace

TRegionTracer::TRegionTracer(const QImage& Picture)
    : FSourceKey(Picture.cacheKey()),
      FPixels(IsReadable(Picture.format()) ? Picture
                                           : Picture.convertToFormat(QImage::Format_ARGB32)),
      FMask(size_t(FPixels.width()) * size_t(FPixels.height()), 0)
{}

std::optional<TTracedRegion> TRegionTracer::Trace(QPoint Seed, int Tolerance, int MaxPoints,
                                                  QDeadlineTimer Deadline)
{
    if (!QRect(QPoint(0, 0), Size()).contains(Seed))
        return std::nullopt;
    Tolerance = std::clamp(Tolerance, 0, 255);
    MaxPoints = std::max(MaxPoints, 3);
    const int Width = FPixels.width();
    const QRgb Color = reinterpret_cast<const QRgb*>(FPixels.constScanLine(Seed.y()))[Seed.x()];

    // Filled from any of its pixels with the same colour, a region is the same region.
    const bool SameFill = FFillColor == Color && FFillTolerance == Tolerance &&
                          FMask[size_t(Seed.y()) * size_t(Width) + size_t(Seed.x())] != 0;
    if (!SameFill)
        StartFill(Seed, Color, Tolerance);
    else if (FLast && FLastMaxPoints == MaxPoints)
        return FLast;
    if (!ContinueFill(Deadline))
        return std::nullopt;

    TTracedRegion Region;
    Region.Bounds = FFilled;
    Region.PixelCount = FFilledCount;
    // Corners lie on pixel edges, so the right and bottom edges of the picture are one
    // past its last pixel; the area keeps to the pixels.
    const int Right = Width - 1;
    const int Bottom = FPixels.height() - 1;
    for (QPoint Corner : SimplifyOutline(OuterOutline(), MaxPoints, Region.ErrorBound)) {
        const QPoint Point(std::min(Corner.x(), Right), std::min(Corner.y(), Bottom));
        if (Region.Points.isEmpty() || Region.Points.last() != Point)
            Region.Points << Point;
    }
    if (Region.Points.size() > 1 && Region.Points.first() == Region.Points.last())
        Region.Points.removeLast();

    FLast = Region;
    FLastMaxPoints = MaxPoints;
    return Region;
}

void TRegionTracer::ClearMask()
{
    const size_t Width = size_t(FPixels.width());
    for (int Y = FFilled.top(); Y <= FFilled.bottom(); ++Y) {
        quint8* Row = FMask.data() + size_t(Y) * Width;
        std::fill(Row + FFilled.left(), Row + FFilled.right() + 1, quint8(0));
    }
}

void TRegionTracer::StartFill(QPoint Seed, QRgb Color, int Tolerance)
{
    ClearMask();
    FFilled = QRect(Seed, Seed);
    FFilledCount = 0;
    FFillColor = Color;
    FFillTolerance = Tolerance;
    FSeeds = {Seed};
    FLast.reset();
}

bool TRegionTracer::ContinueFill(QDeadlineTimer Deadline)
{
    const int Width = FPixels.width();
    const int Height = FPixels.height();
    const TSimilarColor Similar{qRed(*FFillColor), qGreen(*FFillColor), qBlue(*FFillColor),
                                qAlpha(*FFillColor), FFillTolerance};
    const auto PixelRow = [this](int Y) {
        return reinterpret_cast<const QRgb*>(FPixels.constScanLine(Y));
    };
    const auto MaskRow = [this, Width](int Y) { return FMask.data() + size_t(Y) * size_t(Width); };

    // Scanline fill: each seed grows into its whole run of similar pixels, and the runs
    // above and below that run become seeds.
    int Left = FFilled.left();
    int Top = FFilled.top();
    int Right = FFilled.right();
    int Bottom = FFilled.bottom();
    // The clock is read after every so many pixels: often enough to keep to the
    // deadline within a fraction of a millisecond, seldom enough to cost nothing.
    constexpr qint64 PixelsBetweenClockReads = 1 << 15;
    qint64 SinceClockRead = 0;
    while (!FSeeds.empty()) {
        if (SinceClockRead >= PixelsBetweenClockReads) {
            SinceClockRead = 0;
            if (Deadline.hasExpired())
                break;
        }
        const QPoint At = FSeeds.back();
        FSeeds.pop_back();
        const int Y = At.y();
        quint8* Mask = MaskRow(Y);
        if (Mask[At.x()] != 0)
            continue;
        const QRgb* Pixels = PixelRow(Y);
        int From = At.x();
        while (From > 0 && Mask[From - 1] == 0 && Similar(Pixels[From - 1]))
            --From;
        int To = At.x();
        while (To < Width - 1 && Mask[To + 1] == 0 && Similar(Pixels[To + 1]))
            ++To;
        std::fill(Mask + From, Mask + To + 1, quint8(1));
        FFilledCount += To - From + 1;
        // The run and the two rows beside it were read.
        SinceClockRead += 3 * qint64(To - From + 1);
        Left = std::min(Left, From);
        Right = std::max(Right, To);
        Top = std::min(Top, Y);
        Bottom = std::max(Bottom, Y);

        for (const int Next : {Y - 1, Y + 1}) {
            if (Next < 0 || Next >= Height)
                continue;
            const QRgb* NextPixels = PixelRow(Next);
            const quint8* NextMask = MaskRow(Next);
            bool InRun = false;
            for (int X = From; X <= To; ++X) {
                const bool Open = NextMask[X] == 0 && Similar(NextPixels[X]);
                if (Open && !InRun)
                    FSeeds.push_back(QPoint(X, Next));
                InRun = Open;
            }
        }
    }
    FFilled = QRect(QPoint(Left, Top), QPoint(Right, Bottom));
    return FSeeds.empty();
}

std::vector<QPoint> TRegionTracer::OuterOutline() const
{
    const int Width = FPixels.width();
    const int Height = FPixels.height();
    const auto Filled = [this, Width, Height](int X, int Y) {
        return X >= 0 && Y >= 0 && X < Width && Y < Height &&
               FMask[size_t(Y) * size_t(Width) + size_t(X)] != 0;
    };

    // The top left corner of the region's first pixel is on its outer edge, and only
    // one of the four pixels around it is filled, so the walk passes it once.
    int StartX = FFilled.left();
    while (!Filled(StartX, FFilled.top()))
        ++StartX;
    const QPoint Start(StartX, FFilled.top());

    // Walking along pixel edges with the region on the right: east, south, west, north
    // is clockwise on the screen.
    static constexpr QPoint Steps[4] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
    std::vector<QPoint> Corners{Start};
    QPoint Corner = Start;
    int Heading = 0;
    do {
        const QPoint Step = Steps[Heading];
        Corner += Step;
        const QPoint Side(-Step.y(), Step.x()); // to the right of the heading
        // The two pixels beyond the corner, to the right and to the left of the heading.
        const bool AheadRight = Filled(Corner.x() + (Step.x() + Side.x() - 1) / 2,
                                       Corner.y() + (Step.y() + Side.y() - 1) / 2);
        const bool AheadLeft = Filled(Corner.x() + (Step.x() - Side.x() - 1) / 2,
                                      Corner.y() + (Step.y() - Side.y() - 1) / 2);
        // Pixels that touch only at a corner are not 4-connected: the walk turns right
        // there and keeps to the pixel it came along.
        int Next = (Heading + 1) % 4;
        if (AheadLeft && AheadRight)
            Next = (Heading + 3) % 4;
        else if (AheadRight)
            Next = Heading;
        if (Next != Heading && Corner != Start)
            Corners.push_back(Corner);
        Heading = Next;
    } while (Corner != Start);
    return Corners;
}

std::vector<QPoint> SimplifyOutline(const std::vector<QPoint>& Outline, int MaxPoints,
                                    double& ErrorBound)
{
    ErrorBound = 0;
    const int Count = int(Outline.size());
    if (Count <= MaxPoints)
        return Outline;

    // Index Count stands for corner 0 again, closing the outline.
    const auto Corner = [&Outline, Count](int Index) { return Outline[size_t(Index % Count)]; };
    struct TSpan
    {
        double Distance2; // of the farthest corner strictly between From and To
        int From;
        int To;
        int Farthest;

        bool operator<(const TSpan& Other) const { return Distance2 < Other.Distance2; }
    };
    std::priority_queue<TSpan> Spans;
    const auto Split = [&Spans, &Corner](int From, int To) {
        if (To - From < 2)
            return;
        TSpan Span{-1, From, To, From + 1};
        for (int I = From + 1; I < To; ++I) {
            const double Distance2 = SegmentDistance2(Corner(I), Corner(From), Corner(To));
            if (Distance2 > Span.Distance2) {
                Span.Distance2 = Distance2;
                Span.Farthest = I;
            }
        }
        Spans.push(Span);
    };

    // The outline is closed: it starts as two halves between corner 0 and the corner
    // farthest from it.
    int Far = 0;
    qint64 FarDistance2 = -1;
    for (int I = 1; I < Count; ++I) {
        const QPoint D = Outline[size_t(I)] - Outline[0];
        const qint64 Distance2 = qint64(D.x()) * D.x() + qint64(D.y()) * D.y();
        if (Distance2 > FarDistance2) {
            FarDistance2 = Distance2;
            Far = I;
        }
    }
    std::vector<bool> Kept(size_t(Count), false);
    Kept[0] = Kept[size_t(Far)] = true;
    int KeptCount = 2;
    Split(0, Far);
    Split(Far, Count);
    while (KeptCount < MaxPoints && !Spans.empty() && Spans.top().Distance2 > 0) {
        const TSpan Worst = Spans.top();
        Spans.pop();
        Kept[size_t(Worst.Farthest % Count)] = true;
        ++KeptCount;
        Split(Worst.From, Worst.Farthest);
        Split(Worst.Farthest, Worst.To);
    }
    if (!Spans.empty())
        ErrorBound = std::sqrt(Spans.top().Distance2);

    std::vector<QPoint> Points;
    Points.reserve(size_t(KeptCount));
    for (int I = 0; I < Count; ++I)
        if (Kept[size_t(I)])
            Points.push_back(Outline[size_t(I)]);
    return Points;
}
