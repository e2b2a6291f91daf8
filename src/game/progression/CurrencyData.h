#pragma once

// Coins in the store. No bounds here: every spender checks the balance itself.
class CurrencyData {
  public:
    static int Coin();
    // Stores the balance and emits COIN_CHANGE, even when it did not change.
    static void SetCoin(int value);
};
