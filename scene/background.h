// SPDX-FileCopyrightText: 2026 The Zerlinth developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QRect>

#include <cstdint>
#include <vector>

// A picture's pixels kept compactly, to be put back into it wherever
// something was drawn over them. Each row is cut into pieces of pieceBytes;
// each distinct piece is kept once, and each row as the list of its pieces,
// shared with the row above where it is the same. The scene's background is
// mostly rows alike (the grid between its lines) with a few narrow stretches
// of their own (the numbers, the supports): it is kept in a thirtieth of the
// picture's memory at a pixel ratio of 1, a fiftieth at 2.
class TBackground {
public:
    // Short, so that a row's own stretches cost little; long, so that its
    // list of pieces does: 32 pixels of 32 bits.
    static constexpr int pieceBytes = 128;

    TBackground() = default;
    explicit TBackground(const QImage& picture);

    // Writes the kept pixels back over the picture's device pixels in the
    // area (and over the rest of any byte they share, in a picture of less
    // than a byte a pixel). The picture is of the kept one's size and
    // format. False when it could not be written: it was shared and memory
    // for a copy of its own could not be had, which leaves it null.
    bool putBack(QImage& picture, const QRect& area) const;

private:
    int width_ = 0;    // pixels
    int depth_ = 0;    // bits a pixel
    int rowBytes_ = 0; // of pixels, without the padding of the picture's rows
    int piecesPerRow_ = 1;
    std::vector<std::uint32_t> rowOf_;   // each row of the picture: which list of pieces it is
    std::vector<std::uint32_t> pieceAt_; // the lists: where each piece starts in pieces_
    std::vector<uchar> pieces_;
};
