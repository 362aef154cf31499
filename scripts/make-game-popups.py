#!/usr/bin/env python3
"""Writes the pop-ups of a drive and of leaving (pause, the continue offer with its countdown, free coins, boosters,
quit, the language menu) in resources/PopUps, and the language menu's button in PopUps/PopUpParts, on the house
panel of popup_doc. Every panel fits 600 x 660 canvas units. Run it again after changing a layout."""
from pathlib import Path

from layout_doc import image, node, write
from popup_doc import button, close_button, label, message, panel, picture, popup, rect, title_y

RES = Path(__file__).resolve().parent.parent / "resources"
COIN = "Sprites/Pickups/Coin"


def pause_popup():
    h = 600  # the pause panel stays large in a landscape window
    body = panel(h, "ui.popup.pause.title", [
        node("Badge", [rect((0, 120), (150, 150)), image("Sprites/UI/ButtonRoundBlue", raycast=False)],
             [picture("Icon", (0, 4), (84, 84), "Sprites/UI/PauseIcon")]),
        button("ResumeButton", (0, -40), (420, 110), "Sprites/UI/ButtonGreen", "ui.popup.pause.resume"),
        button("MainMenuButton", (0, -180), (420, 100), "Sprites/UI/ButtonRed", "ui.popup.pause.mainmenu", 36)],
        fit=True)
    return popup("PausePopUp", {"type": "PausePopUp", "resumeButton": "@Panel/ResumeButton:Button",
                                "mainMenuButton": "@Panel/MainMenuButton:Button"}, body)


def watch_and_continue_popup():
    h = 620
    # The number's colour runs from green to red as the seconds go: it is set by the pop-up itself.
    ring = image("Sprites/UI/CountdownRing", raycast=False)
    counter = node("Counter", [rect((0, 80), (230, 230)), ring],
                   [label("Number", (0, 4), (200, 200), 150, value="5", color="#2ECC71")])
    body = panel(h, "ui.popup.watchandcontinue.title", [
        counter,
        button("ContinueButton", (0, -170), (420, 110), "Sprites/UI/ButtonGreen",
               "ui.popup.watchandearncoins.watch"),
        close_button(h)], fit=True)
    return popup("WatchAndContinuePopUp", {"type": "WatchAndContinuePopUp", "counterText": "@Panel/Counter/Number:Text",
                                           "continueButton": "@Panel/ContinueButton:Button",
                                           "closeButton": "@Panel/CloseButton:Button"}, body)


def watch_and_earn_coins_popup():
    h = 600
    body = panel(h, "ui.popup.watchandearncoins.title", [
        message((0, 130), "ui.popup.watchandearncoins.message", (520, 90), 30),
        node("Reward", [rect((0, 10), (360, 110))], [
            picture("CoinIcon", (-110, 0), (84, 84), COIN),
            label("Amount", (50, 0), (240, 100), 72, color="#FFD23F", align="MiddleLeft")]),
        button("WatchButton", (0, -170), (380, 110), "Sprites/UI/ButtonGreen", "ui.popup.watchandearncoins.watch"),
        close_button(h)], fit=True, title_font=32)  # the longest translation on one line beside the close button
    return popup("WatchAndEarnCoinsPopUp", {"type": "WatchAndEarnCoinsPopUp", "watchButton": "@Panel/WatchButton:Button",
                                            "closeButton": "@Panel/CloseButton:Button",
                                            "rewardLabel": "@Panel/Reward/Amount:Text"}, body)


def booster_card(name, x, booster, icon, price_sprite):
    price = node("Price", [rect((0, -85), (200, 76)), image(price_sprite, raycast=False)], [
        picture("Coin", (-62, 3), (44, 44), COIN),
        label("Label", (20, 3), (130, 64), 36, "ui.carinfo.price")])
    return node(name, [rect((x, -30), (240, 300)), image("Sprites/UI/Card"), {"type": "Button"},
                       {"type": "PlayButtonSoundEffect"},
                       {"type": "BoosterButtonUI", "boosterInfo": booster,
                        "priceLabel": f"@Panel/{name}/Price/Label:LocalizedUI"}],
                [picture("Icon", (0, 55), (130, 130), icon), price])


def booster_popup():
    h = 560
    body = panel(h, "ui.popup.booster.title", [
        booster_card("Magnet", -135, {"boosterType": 0, "amount": 0, "price": 150}, "Sprites/Selection/Magnet",
                     "Sprites/UI/ButtonOrange"),
        booster_card("Fuel", 135, {"boosterType": 1, "amount": 10, "price": 100}, "Sprites/Pickups/Fuel",
                     "Sprites/UI/ButtonGreen"),
        close_button(h)])
    return popup("BoosterPopUp", {"type": "BoosterPopUp", "cancelButton": "@Panel/CloseButton:Button"}, body)


def quit_popup():
    h = 560
    body = panel(h, "ui.popup.quit.title", [
        message((0, 105), "ui.popup.quit.message", (520, 110), 32),
        # Staying is the safe answer: green and first; leaving is red.
        button("PlayButton", (0, -50), (400, 104), "Sprites/UI/ButtonGreen", "ui.common.cancel"),
        button("QuitButton", (0, -178), (400, 104), "Sprites/UI/ButtonRed", "ui.popup.quit.quit")])
    return popup("QuitPopUp", {"type": "QuitPopUp", "playButton": "@Panel/PlayButton:Button",
                               "quitButton": "@Panel/QuitButton:Button", "messageLabel": "@Panel/Message:Text"}, body)


CELL = (264, 88)


def language_change_popup():
    h = 580
    rows = 4  # eight languages in two columns
    grid_h = rows * CELL[1] + (rows - 1) * 14
    grid = node("Grid", [rect((0, title_y(h) - 70 - grid_h / 2), (2 * CELL[0] + 16, grid_h)),
                         {"type": "GridLayoutGroup", "cellSize": list(CELL), "spacing": [16, 14],
                          "constraint": "FixedColumnCount", "constraintCount": 2},
                         {"type": "LanguageMenuLoader"}])
    body = panel(h, "ui.popup.language.title", [grid, close_button(h)])
    return popup("LanguageChangePopUp", {"type": "LanguageChangePopUp", "closeButton": "@Panel/CloseButton:Button"}, body)


def language_button():
    """One language of the menu; `Current` frames and ticks the language in use."""
    w, h = CELL
    current = node("Current", [rect((0, 0), CELL), image("Sprites/UI/LanguageRowCurrent", raycast=False)],
                   [picture("Tick", (-w / 2 + 74, h / 2 - 24), (34, 34), "Sprites/UI/Tick")], active=False)
    name_left, name_right = -w / 2 + 82, w / 2 - 8
    return node("LanguageButton", [rect((0, 0), CELL), image("Sprites/UI/LanguageRow"), {"type": "Button"},
                                   {"type": "PlayButtonSoundEffect"},
                                   {"type": "LanguageButtonUI", "flagImage": "@Flag:Image", "nameLabel": "@Name:Text",
                                    "currentMark": "@Current"}],
                [node("Flag", [rect((-w / 2 + 44, 0), (60, 40)), image(raycast=False)]),
                 label("Name", ((name_left + name_right) / 2, 0), (name_right - name_left, h), 22, align="MiddleLeft"),
                 current])


if __name__ == "__main__":
    pop = RES / "PopUps"
    write(pop / "PausePopUp.json", pause_popup())
    write(pop / "WatchAndContinuePopUp.json", watch_and_continue_popup())
    write(pop / "WatchAndEarnCoinsPopUp.json", watch_and_earn_coins_popup())
    write(pop / "BoosterPopUp.json", booster_popup())
    write(pop / "QuitPopUp.json", quit_popup())
    write(pop / "LanguageChangePopUp.json", language_change_popup())
    write(pop / "PopUpParts" / "LanguageButton.json", language_button())
