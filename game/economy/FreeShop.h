#pragma once
// Where every path for a player short of coins leads: the free shop pop-up, made fresh under the canvas.
namespace velmora {

void OpenFreeShopPopUp();

}  // namespace velmora
