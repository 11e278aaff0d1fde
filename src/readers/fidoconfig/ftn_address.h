#ifndef TARVELO_READERS_FIDOCONFIG_FTN_ADDRESS_H_
#define TARVELO_READERS_FIDOCONFIG_FTN_ADDRESS_H_

// Addresses as Husky reads them in a fidoconfig: zone:net/node[.point]
// [@domain], with blanks or tabs in front allowed. Zone, net and node must
// be there; zone and net run from 1 to 32767, node and point from -1 to
// 32767; a number may be left out where the next mark shows its place
// ("2:240/5" and ":240/5" differ: the second has no zone). Whatever follows
// the last number (a domain, or any other text) is passed over.

#include <optional>
#include <string>
#include <string_view>

namespace tarvelo {

struct FtnAddress {
  int zone = 0;
  int net = 0;
  int node = 0;
  int point = 0;
  // Husky compares addresses by these four numbers, never by the domain.
  friend bool operator==(const FtnAddress&, const FtnAddress&) = default;
};

// The address that `text` begins with, or nothing when Husky would find no
// complete one there.
std::optional<FtnAddress> ParseFtnAddress(std::string_view text);

// The address as Husky writes it: "2:240/5", or "2:240/5.1" for a point;
// a -1 shows as 65535, as in Husky.
std::string FtnAddressText(const FtnAddress& address);

}  // namespace tarvelo

#endif  // TARVELO_READERS_FIDOCONFIG_FTN_ADDRESS_H_
