#pragma once

// Stocks of the four boosters in the store. Every write emits AMOUNT_BOOSTER_CHANGE.
class BoosterData {
  public:
    static int Booster1Amount();
    static void SetBooster1Amount(int value);
    static int Booster2Amount();
    static void SetBooster2Amount(int value);
    static int Booster3Amount();
    static void SetBooster3Amount(int value);
    static int Booster4Amount();
    static void SetBooster4Amount(int value);
};
