#pragma once
// Where the garage sends a player who is short of coins.
namespace velmora {

// The free shop pop-up is not in the game yet: until it is, the shortage is only logged.
void OpenFreeShopPopUp();

}  // namespace velmora
