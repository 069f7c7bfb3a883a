// The addresses the game opens in the host's browser (store pages, the maker's web pages), read from one
// configuration table so that a release changes them in one place.
#pragma once

#include <string>
#include <string_view>

namespace lumidor {

/// The address or identifier under the key of the table; empty for an unknown key.
std::string address(std::string_view key);
/// The store's web page of the application whose package identifier stands under the key, on the store's site
/// where the table names one ("store"); without one it is the page's path alone, which the host answers itself.
std::string storePage(std::string_view packageKey);
/// A page on the maker's web server, the path starting with '/'; where the table names no server ("maker"), the path
/// alone, which the host answers with its own copy of the page.
std::string makerPage(std::string_view path);

} // namespace lumidor
