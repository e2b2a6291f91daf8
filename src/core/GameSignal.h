#pragma once

#include "core/Signal.h"

class ItemController;

// Signals about the skewer the player drags, raised by the drag input.
class GameSignal {
  public:
    class Item {
      public:
        static inline Signal<> OnDragAnyItem;
        static inline Signal<ItemController*> OnDragItem;
        static inline Signal<> OnDropAnyItem;
        static inline Signal<ItemController*> OnDropItem;
    };
};
