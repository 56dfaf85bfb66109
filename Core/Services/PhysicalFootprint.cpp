#include "Core/Services/PhysicalFootprint.hpp"

#include "Platform/Foundation/Error.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>

namespace velk {

namespace {

// The value of a "Name:   123 kB" line of /proc/self/status, in bytes.
std::optional<std::int64_t> kilobyteField(std::string_view line, std::string_view name) {
    if (!line.starts_with(name) || line.size() <= name.size() || line[name.size()] != ':') return std::nullopt;
    std::string_view rest = line.substr(name.size() + 1);
    rest.remove_prefix(std::min(rest.find_first_not_of(" \t"), rest.size()));
    std::int64_t kilobytes = 0;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), kilobytes);
    if (error != std::errc() || std::string_view(end, rest.data() + rest.size()) != " kB") return std::nullopt;
    return kilobytes * 1024;
}

}  // namespace

// The memory only this process holds and the kernel cannot drop: resident anonymous pages (RssAnon) plus
// those swapped out (VmSwap). Clean file-backed pages, such as the mapped dictionary files, are left out:
// the kernel can drop them and read them again.
std::int64_t PhysicalFootprint::current() {
    std::ifstream status("/proc/self/status");
    std::optional<std::int64_t> anonymous;
    std::optional<std::int64_t> swapped;
    for (std::string line; std::getline(status, line);) {
        if (auto value = kilobyteField(line, "RssAnon")) anonymous = value;
        if (auto value = kilobyteField(line, "VmSwap")) swapped = value;
    }
    if (!anonymous || !swapped) fatal("/proc/self/status gives no RssAnon and VmSwap for this process");
    return *anonymous + *swapped;
}

double PhysicalFootprint::megabytes(std::int64_t bytes) { return std::ldexp(static_cast<double>(bytes), -20); }

}  // namespace velk
