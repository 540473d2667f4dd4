// The plain-text listing of drawing objects that pdhost prints and saves, and that end-to-end
// tests and reviewers compare against.
//
// Format (stable; change it only together with every expected listing):
//
//   One line per object, bottom object first. The children of a group (16) or second container
//   (24) follow their container's line, indented by two more spaces per level. A line is
//
//     <type number> <kind> <geometry...> <attributes...>
//
//   Numbers are drawing units (points of 1/72 inch) rounded to 1e-6, written without trailing
//   zeros ("12", "-0.5", "2834.645669"); -0 is written 0. A point is "h,v" (x right, y down), a
//   rectangle "left,top,right,bottom". Angles are in degrees, rounded to 1e-6, clockwise on
//   screen; arc angles count from twelve o'clock as the host's do.
//
//   Geometry by kind:
//     2 line a=H,V b=H,V
//     4 rect, 5 rect5, 10 rect10   rect=L,T,R,B rot=DEG
//     6 roundrect                  rect=L,T,R,B radius=R rot=DEG
//     7 arc7, 8 arc                rect=L,T,R,B start=DEG sweep=DEG rot=DEG
//     9 oval                       rect=L,T,R,B rot=DEG
//     11 polygon, 12 poly12, 18 poly18, 20 poly20
//                                  open|closed points=N H,V H,V ...
//     16 group, 24 container       children=N
//     19 point                     at=H,V
//     30 dim                       a=H,V b=H,V flags=N textrect=L,T,R,B text="..." (the text
//                                  rectangle unrotated; escaped as for texts)
//     43 text                      rect=L,T,R,B rot=DEG size=S align=left|center|right
//                                  color=#RRGGBB text="..." (quotes and backslashes escaped,
//                                  newlines as \n)
//     any other type               unknown
//
//   Attributes, on every kind but containers, in this order:
//     pen=#RRGGBB | pen=none | pen=white   the pen: its colour, or its pattern when not solid
//     [alpha=A]                            the pen's opacity (colour alpha x pen alpha), when not 1
//     width=W
//     fill=none | fill=white | fill=#RRGGBB
//     [fillalpha=A]                        the fill's opacity, when the fill is painted and not 1
//     [dash=N]                             when not 0
//     [shadow=OPACITY,DH,DV,BLUR,#RRGGBB]  when the object has one
//   Colour components are 0..1 scaled to 0..255 and rounded.
//
// Example:
//   16 group children=2
//     2 line a=0,0 b=100,0 pen=#000000 width=1 fill=none
//     9 oval rect=0,0,50,20 rot=90 pen=#ff0000 alpha=0.5 width=0.25 fill=#ffffff
#pragma once

#include <ostream>
#include <string>

#include "host/sdk/object_list.h"

namespace render {

// The listing of every object of the list (children included), one line each, each ending in
// a newline.
std::string listing(const PDObjectList& objects);
void writeListing(std::ostream& out, const PDObjectList& objects);

// The listing line of one object without its children and without indentation or newline.
std::string listingLine(const PDObject& object);

// A number as the listing writes it: rounded to 1e-6, no trailing zeros, never "-0".
std::string listingNumber(double value);

}  // namespace render
