#pragma once

// Column bookkeeping of the level-mean grid's class layout.
namespace bas7IDB {

// The column headed "±" in the class layout (2 × classes − accumulation offset + 3); the
// half-width of cumulative class k stands in column LimitColumnStart + k.
extern int LimitColumnStart;

} // namespace bas7IDB
