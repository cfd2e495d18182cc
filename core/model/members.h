#pragma once
// The members of a plain aggregate (public members, no base, no
// constructor) as a tuple of references, found from the type's own shape:
// code that walks them sees a member added later without a list to keep.

#include <cstddef>
#include <tuple>
#include <type_traits>
#include <utility>

namespace members_detail {

// Converts to anything, so that T{Any, Any, ...} compiles exactly up to the
// number of T's members.
struct Any {
  template <typename T>
  operator T() const;
};

template <typename T, typename... Seen>
constexpr std::size_t Count() {
  if constexpr (requires { T{Seen{}..., Any{}}; })
    return Count<T, Seen..., Any>();
  else
    return sizeof...(Seen);
}

}  // namespace members_detail

template <typename T>
constexpr std::size_t kMemberCount = members_detail::Count<std::remove_cv_t<T>>();

// ASSUMPTION: T is such an aggregate of at most six members.
template <typename T>
auto MembersOf(T& value) {
  constexpr std::size_t n = kMemberCount<T>;
  static_assert(n >= 1 && n <= 6, "MembersOf knows aggregates of one to six members");
  if constexpr (n == 1) {
    auto& [a] = value;
    return std::tie(a);
  } else if constexpr (n == 2) {
    auto& [a, b] = value;
    return std::tie(a, b);
  } else if constexpr (n == 3) {
    auto& [a, b, c] = value;
    return std::tie(a, b, c);
  } else if constexpr (n == 4) {
    auto& [a, b, c, d] = value;
    return std::tie(a, b, c, d);
  } else if constexpr (n == 5) {
    auto& [a, b, c, d, e] = value;
    return std::tie(a, b, c, d, e);
  } else {
    auto& [a, b, c, d, e, f] = value;
    return std::tie(a, b, c, d, e, f);
  }
}

// Each member of `current` that differs between `from` and `to` takes its
// value in `to`; the others keep what they hold.
template <typename T>
void TakeChangedMembers(T& current, const T& from, const T& to) {
  auto mine = MembersOf(current);
  const auto before = MembersOf(from);
  const auto after = MembersOf(to);
  [&]<std::size_t... I>(std::index_sequence<I...>) {
    ((std::get<I>(before) != std::get<I>(after) ? void(std::get<I>(mine) = std::get<I>(after))
                                                : void()),
     ...);
  }
  (std::make_index_sequence<kMemberCount<T>>{});
}
