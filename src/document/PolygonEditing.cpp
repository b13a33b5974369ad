/*
 * Finds the vertex or edge of a polygon near a point and inserts or deletes single vertices. Both
 * searches return the lowest matching index. Insertion stops at MaxPolyPoints and deletion stops
 * at three vertices.
 */
#include "document/PolygonEditing.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

int PolyVertexAt(const TAreaPoly& Poly, QPoint Point, int Reach)
{
    for (int I = 0; I < Poly.Count(); ++I) {
        const QPoint V = Poly.Points[I];
        // This is a square test rather than a circle. Widening to qint64 keeps the difference of
        // two extreme coordinates from overflowing int.
        if (std::abs(qint64(Point.x()) - V.x()) <= Reach &&
            std::abs(qint64(Point.y()) - V.y()) <= Reach)
            return I;
    }
    return -1;
}

int PolyEdgeAt(const TAreaPoly& Poly, QPoint Point, int Reach, QPoint& OnEdge)
{
    // Long double keeps squared distances of 32-bit coordinates exact enough.
    using Real = long double;
    const Real Px = Point.x(), Py = Point.y();
    for (int I = 0; I < Poly.Count(); ++I) {
        const QPoint A = Poly.Points[I];
        // The modulo closes the polygon, so the last edge runs back to vertex 0.
        const QPoint B = Poly.Points[(I + 1) % Poly.Count()];
        const Real Dx = Real(B.x()) - A.x(), Dy = Real(B.y()) - A.y();
        // When A and B coincide, Length2 is zero, T becomes 0 and the distance is measured to A.
        const Real Length2 = Dx * Dx + Dy * Dy;
        // The nearest point of the segment, as a fraction of the way from A to B.
        const Real T = Length2 == 0 ? 0
                                    : std::clamp(((Px - A.x()) * Dx + (Py - A.y()) * Dy) / Length2,
                                                 Real(0), Real(1));
        const Real Nx = A.x() + T * Dx, Ny = A.y() + T * Dy;
        // Squared distances are compared, so no square root is needed; a Reach of 3 accepts a
        // squared distance of up to 9.
        if ((Px - Nx) * (Px - Nx) + (Py - Ny) * (Py - Ny) <= Real(Reach) * Reach) {
            OnEdge = QPoint(int(std::lround(double(Nx))), int(std::lround(double(Ny))));
            return I;
        }
    }
    return -1;
}

bool InsertPolyVertex(TAreaPoly& Poly, int Edge, QPoint Vertex)
{
    if (Poly.Count() >= MaxPolyPoints || Edge < 0 || Edge >= Poly.Count())
        return false;
    // Inserting at Edge + 1 splits edge Edge. For the last edge the vertex is appended, which
    // still lies between the last vertex and the first.
    Poly.Points.insert(Edge + 1, Vertex);
    return true;
}

bool DeletePolyVertex(TAreaPoly& Poly, int Vertex)
{
    if (Poly.Count() <= 3 || Vertex < 0 || Vertex >= Poly.Count())
        return false;
    Poly.Points.removeAt(Vertex);
    return true;
}
