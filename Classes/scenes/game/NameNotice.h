#pragma once
// Applying a display text that takes a player's name, such as "stOrderWho"
// ("%s's turn"). The text comes from a data file, so a translation may hold
// any "%" sequence; it is never handed to printf. The first "%s" is
// replaced by the name, "%%" becomes "%", and everything else (a later
// "%s", "%d", a lone "%") stays as written.

#include <string>

std::string formatNameNotice(const std::string& format, const std::string& name);
