#pragma once

class ItemDataSO;

// The item table the game ships ("data/ItemDataSO.json"): each kind's pictures, read on first
// use and kept for the run. Null, after one log line, when it cannot be read.
const ItemDataSO* ShippedItems();
