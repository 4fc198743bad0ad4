/*
 * Puts text where a browser would otherwise read it as code, with one escape for markup and
 * another for JSON in a script; chartBlock uses the second and writes its id as given.
 */
#include "exports/html_text.h"

namespace quorvex::exports {

std::string htmlEscaped(const std::string& utf8)
{
    // Going byte by byte keeps UTF-8 whole, since the five characters are ASCII and never occur
    // inside a longer sequence.
    std::string escaped;
    for (char character : utf8) {
        switch (character) {
        case '&': escaped += "&amp;"; break;
        case '<': escaped += "&lt;"; break;
        case '>': escaped += "&gt;"; break;
        case '"': escaped += "&quot;"; break;
        case '\'': escaped += "&#39;"; break;
        default: escaped += character;
        }
    }
    return escaped;
}

std::string scriptSafeJson(const std::string& json)
{
    std::string safe;
    for (char character : json) {
        if (character == '<')
            safe += "\\u003c";
        else
            safe += character;
    }
    return safe;
}

std::string chartBlock(const std::string& id, const std::string& specification)
{
    // The id "npv" gives a div "npv" and a script "npv-spec".
    return "<div class=\"chart\" id=\"" + id + "\"></div>\n<script type=\"application/json\" id=\"" + id + "-spec\">" +
           scriptSafeJson(specification) + "</script>\n";
}

}  // namespace quorvex::exports
