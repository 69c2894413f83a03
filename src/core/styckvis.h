#pragma once
// Work that is no walk over volumes but splits the same way: numbered pieces
// (blocks of a list's rows) built on the walk's threads and taken back on the
// calling thread in order, so the output is what one thread gives. The export
// writers build and encode blocks of rows like this and write the file once.
#include <QtGlobal>
#include <functional>

namespace styckvis {

struct Utfall {
    qint32 klara = 0;        // pieces handed to `ta_emot`
    bool avbruten = false;   // the progress callback stopped the work
};

// Runs `gör(i)` for every piece i from 0 to antal - 1 on up to `trådar`
// threads (the calling thread reads its share while it would otherwise wait),
// in any order, and `ta_emot(i)` on the calling thread in order as each piece
// is done. `framsteg(i, antal)` is asked before each `ta_emot` (and again every
// few milliseconds while the calling thread waits for piece i); false stops:
// no piece is handed over after that, and no new piece is started. `gör` may
// touch nothing shared that can change; an exception it throws leaves the work
// when its piece's turn comes. With one thread, or one piece, everything runs
// on the calling thread, piece by piece.
//
// With `alla_tagna` (work that writes files), the pieces already started when
// `framsteg` stops are finished and handed over all the same, so that nothing
// written goes unreported; `klara` counts them.
Utfall kör(qint32 antal, int trådar, const std::function<void(qint32)>& gör,
           const std::function<void(qint32)>& ta_emot, const std::function<bool(qint32, qint32)>& framsteg = {},
           bool alla_tagna = false);

} // namespace styckvis
