#pragma once

// The calculation's arithmetic is IEEE double, each operation rounded to
// double as it is done. Where the compiler keeps intermediate results in more
// precision (FLT_EVAL_METHOD 1 or 2: x87 arithmetic on 32-bit x86, or
// indeterminate, -1), a sum or product may round differently, and with it a
// turns count or a wire size: such a build must not happen silently.

#include <cfloat>

#if !defined(FLT_EVAL_METHOD) || FLT_EVAL_METHOD != 0
#error                                                                                             \
    "floating-point expressions are evaluated in excess precision here (FLT_EVAL_METHOD is not 0), so the results would differ from every other platform; on 32-bit x86 compile with -msse2 -mfpmath=sse"
#endif
