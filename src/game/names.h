#pragma once
// Debug names for families of objects: numbered globals ("cloud7z") and tables ("ground[5]").
#include <initializer_list>
#include <optional>
#include <string>

#include "platform/engine.h"

namespace bw {

// "cloud" + 7 + "z" -> "cloud7z"; k counts from 1 as the names do.
inline std::string numberedName(const std::string& base, int k, const std::string& suffix = "") {
    return base + std::to_string(k) + suffix;
}
// "ground" + "z" + 5 -> "groundz[5]".
inline std::string tableName(const std::string& table, int k) { return table + "[" + std::to_string(k) + "]"; }

// Appends fields for the dump; an unset optional is left out.
inline void report(StateFields& out, const std::string& name, double value) { out.emplace_back(name, value); }
inline void report(StateFields& out, const std::string& name, const std::optional<double>& value) {
    if (value) out.emplace_back(name, *value);
}
// A record's fields in their order, each name followed by the record's suffix ("attvaz").
struct Field {
    const char* name;
    std::optional<double> value;
};
inline void report(StateFields& out, std::initializer_list<Field> fields, const std::string& suffix = "") {
    for (const Field& f : fields) report(out, f.name + suffix, f.value);
}
// A family of numbered fields: "temy" + 1 + "z" ...
template <class Values>
void reportNumbered(StateFields& out, const std::string& base, const Values& values, const std::string& suffix = "") {
    for (std::size_t k = 0; k < values.size(); ++k)
        report(out, numberedName(base, static_cast<int>(k) + 1, suffix), values[k]);
}

}  // namespace bw
