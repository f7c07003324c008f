#pragma once

// Marks a class or function of the published headers as part of the shipped library's
// interface. The library is linked with a version script (src/exports.map) that keeps every
// other symbol local, so a marked declaration must also be listed there; the library's surface
// test checks that the two agree with the library's dynamic symbols. For a host the mark only
// states that the code runs inside the library, one copy in the process.
#define Z41907_QX55210_EXPORT __attribute__((visibility("default")))
