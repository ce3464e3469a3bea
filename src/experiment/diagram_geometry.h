// SPDX-License-Identifier: GPL-3.0-or-later
// The geometry that the drawing of the ray diagram and the pictures it draws share, in pixels:
// where the disk lies on the drawing surface, where its centre and the lamp's centre are in their
// pictures, and the size of the blocks. The program and the tool that draws the pictures both
// take it from here.
#pragma once

namespace diagram {

// The point of incidence on the drawing surface: the centre of the disk, through which the
// boundary and the normal run.
inline constexpr int kIncidenceX = 267;
inline constexpr int kIncidenceY = 266;
// The radius of the lamp's circle around the point of incidence.
inline constexpr int kLampRadius = 234;

// The disk picture's top-left corner on the surface, and its centre pixel in the picture.
inline constexpr int kDiskLeft = 10;
inline constexpr int kDiskTop = 10;
inline constexpr int kDiskCentreX = kIncidenceX - kDiskLeft;
inline constexpr int kDiskCentreY = kIncidenceY - kDiskTop;

// The lamp picture's centre pixel, the same across and down; the picture is drawn one row above
// the lamp's centre.
inline constexpr int kLampCentre = 13;

// Each block picture is twice this wide and this high, symmetric about the normal; its flat side
// lies on this row of the upper block, the row of the boundary.
inline constexpr int kBlockHalfWidth = 71;
inline constexpr int kBlockFlatRow = 70;

} // namespace diagram
