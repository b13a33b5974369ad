#pragma once

#include "document/TAreaTypes.h"

#include <QPoint>

// Finding and changing single vertices of a polygon area. Edge I runs from vertex I to
// vertex I + 1, the last one back to the first.

// The first vertex within Reach of Point in X and in Y, or -1.
int PolyVertexAt(const TAreaPoly& Poly, QPoint Point, int Reach);
// The first edge passing within Reach of Point (straight-line distance), or -1;
// OnEdge becomes the point of that edge nearest to Point, rounded to a pixel.
int PolyEdgeAt(const TAreaPoly& Poly, QPoint Point, int Reach, QPoint& OnEdge);
// Puts Vertex between the ends of Edge; false when the polygon already has the most
// vertices allowed or Edge is no edge of it.
bool InsertPolyVertex(TAreaPoly& Poly, int Edge, QPoint Vertex);
// False when the polygon has no more than three vertices or Vertex is none of them.
bool DeletePolyVertex(TAreaPoly& Poly, int Vertex);
