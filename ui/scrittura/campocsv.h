#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quorvin {

// The fields of the analysis' CSV files (RFC 4180): commas between fields,
// each record ended by CRLF, a point as decimal separator whatever the locale.

inline constexpr std::string_view finecsv = "\r\n";

// Appends a number at full precision, the shortest text that reads back as
// the same double (as the JSON writes it); an infinite one, or none, as an
// empty field.
void aggiunginumerocsv(std::string& riga, double x);
void aggiunginumerocsv(std::string& riga, const std::optional<double>& x);

// Appends a UTF-8 text, between double quotes (each one inside doubled) only
// when it holds a comma, a double quote or a line end.
void aggiungitestocsv(std::string& riga, std::string_view testo);

} // namespace quorvin
