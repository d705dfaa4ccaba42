/*
 * Builds the message shown when a change to one of the databases is refused. It names the item,
 * says the database is unchanged and adds the reason, if there is one.
 */
#include "chemical_input/DbRefusal.h"

#include <cctype>

namespace DbRefusal {

// Any mode other than "CHANGE" or "DELETE" reads as an addition.
std::string Undone(const std::string& mode)
{
    if (mode == "CHANGE") return "changed in";
    if (mode == "DELETE") return "deleted from";
    return "added to";
}

std::string Text(const std::string& kind, const std::string& name, const std::string& mode,
                 const std::string& reason)
{
    std::string lower = kind;
    // Only the first mention is lowered; kind "Chemical", name "X", mode "DELETE" gives: The
    // chemical "X" was not deleted from the Chemical Database. The Chemical Database is as it was.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    std::string text = "The " + lower + " \"" + name + "\" was not " + Undone(mode) + " the " + kind +
                       " Database. The " + kind + " Database is as it was.";
    // The reason follows after a blank line of CRLF pairs.
    if (!reason.empty()) text += "\r\n\r\n" + reason;
    return text;
}

}  // namespace DbRefusal
