// SPDX-FileCopyrightText: 2026 The Zerlinth developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "background.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string_view>
#include <unordered_map>

// Most rows are the row above again, and most pieces the piece above: those
// are compared, quicker than looked up. Other pieces are looked up by their
// bytes, in the picture.
TBackground::TBackground(const QImage& picture)
    : width_(picture.width()), depth_(picture.depth()), rowBytes_((width_ * depth_ + 7) / 8),
      piecesPerRow_(std::max(1, (rowBytes_ + pieceBytes - 1) / pieceBytes)) {
    // The keys view the picture's own rows rather than pieces_, whose bytes move as it grows.
    std::unordered_map<std::string_view, std::uint32_t> pieces;
    rowOf_.reserve(std::size_t(picture.height()));
    for (int y = 0; y < picture.height(); ++y) {
        const auto* line = reinterpret_cast<const char*>(picture.constScanLine(y));
        const auto* above =
            y > 0 ? reinterpret_cast<const char*>(picture.constScanLine(y - 1)) : nullptr;
        if (above && std::memcmp(line, above, std::size_t(rowBytes_)) == 0) {
            rowOf_.push_back(rowOf_.back());
            continue;
        }
        // Read before this row's own entry is pushed, while back() still names the list of the row
        // above.
        const std::size_t aboveAt = y > 0 ? std::size_t(rowOf_.back()) * piecesPerRow_ : 0;
        // Each list has exactly piecesPerRow_ entries, so the division counts the lists so far:
        // with 4 pieces a row and 8 entries, the new list is number 2.
        rowOf_.push_back(std::uint32_t(pieceAt_.size() / piecesPerRow_));
        for (int at = 0, piece = 0; at < rowBytes_; at += pieceBytes, ++piece) {
            // The last piece may be short: a row of 400 bytes gives three of 128 and one of 16.
            const std::string_view bytes(line + at,
                                         std::size_t(std::min(pieceBytes, rowBytes_ - at)));
            if (above && std::memcmp(bytes.data(), above + at, bytes.size()) == 0) {
                pieceAt_.push_back(pieceAt_[aboveAt + piece]);
                continue;
            }
            // The size is taken before the bytes are appended, so it is the offset where a new
            // piece will start; for a known piece it is ignored.
            const auto [found, isNew] = pieces.try_emplace(bytes, std::uint32_t(pieces_.size()));
            if (isNew) {
                pieces_.insert(pieces_.end(), bytes.begin(), bytes.end());
            }
            pieceAt_.push_back(found->second);
        }
    }
    pieceAt_.shrink_to_fit();
    pieces_.shrink_to_fit();
}

bool TBackground::putBack(QImage& picture, const QRect& area) const {
    // A default-constructed object has no width or rows, so the area becomes empty and the picture
    // stays untouched.
    const QRect r = area & QRect(0, 0, width_, int(rowOf_.size()));
    if (r.isEmpty()) {
        return true;
    }
    uchar* bits = picture.bits();
    if (!bits) {
        return false;
    }
    // Rounded outwards to whole bytes: at 1 bit a pixel, pixels 3 to 9 give first 0 and end 2.
    const int first = r.left() * depth_ / 8;
    const int end = ((r.right() + 1) * depth_ + 7) / 8;
    for (int y = r.top(); y <= r.bottom(); ++y) {
        uchar* line = bits + std::ptrdiff_t(y) * picture.bytesPerLine();
        const std::uint32_t* row = &pieceAt_[std::size_t(rowOf_[std::size_t(y)]) * piecesPerRow_];
        for (int at = first; at < end;) {
            const int piece = at / pieceBytes;
            // Bytes 100 to 300 are copied as 28, 128 and 44.
            const int n = std::min(end, (piece + 1) * pieceBytes) - at;
            std::memcpy(line + at, &pieces_[row[piece] + std::size_t(at - piece * pieceBytes)],
                        std::size_t(n));
            at += n;
        }
    }
    return true;
}
