#pragma once
// The coin wallet: the stored integer "coins". Every writer reads the stored value, changes it
// and stores it back at once; nothing is held in memory. Earnings are held at the largest count
// the store keeps rather than wrapping round to a debt, and spending happens only when the
// balance covers the price, so the game itself never takes the wallet below 0.

#include <string>

namespace menu::wallet {

// The name of every label that shows the balance and is rewritten when it changes.
inline constexpr const char* kBalanceLabel = "coinns";

int balance();

// Adds earnings (a level reward, a video bonus); a negative amount is refused.
void add(int amount);

// Buys what `ownershipKey` records for `price`: stores "true" under the key and takes the price
// from the wallet, both in one stored transaction. False, with nothing stored, when the balance
// does not cover the price (or the store refused the write).
[[nodiscard]] bool buy(const std::string& ownershipKey, int price);

// Writes the stored balance into every active label named kBalanceLabel.
void showBalance();

}  // namespace menu::wallet
