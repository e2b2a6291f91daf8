#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <tuple>
#include <vector>

// A component whose template must hand it parts (labels, buttons, panels). It names the ones
// left unset, so a template that forgets one fails its test instead of a player's tap.
class WiredParts {
  public:
    virtual ~WiredParts() = default;
    virtual std::vector<std::string> MissingParts() const = 0;
};

// Appends `name` to `missing` when `part` reads as nothing.
template <class T>
void RequirePart(std::vector<std::string>& missing, const T& part, const char* name) {
    if (!part) missing.emplace_back(name);
}

// A fixed row of parts: each unset one is named with its index, as in "_pages[1]".
template <class T, std::size_t N>
void RequirePart(std::vector<std::string>& missing, const std::array<T, N>& parts,
                 const char* name) {
    for (std::size_t i = 0; i < N; ++i)
        if (!parts[i]) missing.push_back(std::string(name) + "[" + std::to_string(i) + "]");
}

// One part of a component: the name the missing-part check gives it, the field of the
// template's `Parts` that brings it and the member that keeps it.
template <class PartsT, class From, class Owner, class To>
struct PartWire {
    const char* name;
    From PartsT::*from;
    To Owner::*to;
};

template <class PartsT, class From, class Owner, class To>
constexpr PartWire<PartsT, From, Owner, To> WirePart(const char* name, From PartsT::*from,
                                                     To Owner::*to) {
    return {name, from, to};
}

// A part the template sets on the member itself (no `Parts` field brings it): only checked.
template <class Owner, class To>
struct MemberWire {
    const char* name;
    To Owner::*to;
};

template <class Owner, class To>
constexpr MemberWire<Owner, To> MemberPart(const char* name, To Owner::*to) {
    return {name, to};
}

// A class lists its parts once, as a tuple of `WirePart`s and `MemberPart`s, and both of these
// read that list.

template <class Owner, class PartsT, class P, class From, class O, class To>
void CopyPart(Owner& owner, const PartsT& parts, const PartWire<P, From, O, To>& wire) {
    owner.*wire.to = parts.*wire.from;
}

template <class Owner, class PartsT, class O, class To>
void CopyPart(Owner&, const PartsT&, const MemberWire<O, To>&) {}

// Copies every listed part from the template's `parts` into `owner`.
template <class Owner, class PartsT, class... Wires>
void CopyParts(Owner& owner, const PartsT& parts, const std::tuple<Wires...>& wires) {
    std::apply([&](const auto&... wire) { (CopyPart(owner, parts, wire), ...); }, wires);
}

// Appends the name of every listed part `owner` holds no value for.
template <class Owner, class... Wires>
void RequireParts(std::vector<std::string>& missing, const Owner& owner,
                  const std::tuple<Wires...>& wires) {
    std::apply([&](const auto&... wire) { (RequirePart(missing, owner.*wire.to, wire.name), ...); },
               wires);
}
