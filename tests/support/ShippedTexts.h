// How many texts the shipped language tables hold, for test tables that stand in for them.
#pragma once

namespace lumidor {

/// A screen that asks for a text its table lacks logs an error, so a stand-in table is as long as the real one.
constexpr int kShippedTexts = 768;

} // namespace lumidor
