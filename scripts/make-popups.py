#!/usr/bin/env python3
"""Writes the small pop-ups of resources/PopUps (rating, settings, update, nickname, leaderboard, login,
cross promotion, hidden bonus, share to unlock) and the leaderboard's rows in PopUps/PopUpParts. Every
panel fits 600 x 660 canvas units: the same layout serves a portrait phone (720 wide) and a desktop window
(720 high). Run it again after changing a layout."""
from pathlib import Path

from layout_doc import image, node, write
from popup_doc import PANEL_W, button, close_button, label, message, panel, picture, popup, rect

RES = Path(__file__).resolve().parent.parent / "resources"


def one_line(text_node):
    text_node["components"][1]["horizontalOverflow"] = "Overflow"  # a name is typed on one line
    return text_node


def rate_popup(name):
    stars = []
    for i in range(5):
        x = (i - 2) * 104
        stars.append(node(f"Star{i + 1}", [rect((x, 10), (96, 96)), image("Sprites/Level/StarSlot"), {"type": "Button"},
                                            {"type": "PlayButtonSoundEffect"}],
                          [node("Lit", [rect((0, 0), (96, 96)), image("Sprites/Level/StarIcon", raycast=False)],
                                active=False)]))
    h = 560
    body = panel(h, "ui.popup.rateus.title", [
        message((0, 130), "ui.popup.rateus.message"),
        node("Stars", [rect((0, 0), (540, 120))], stars),
        button("RateButton", (0, -170), (300, 96), "Sprites/UI/ButtonGreen", "ui.popup.rateus.rate"),
        close_button(h)])
    return popup(name, {"type": "RateUsPopUp", "cancelButton": "@Panel/CloseButton:Button",
                        "rateButton": "@Panel/RateButton:Button",
                        "starList": [f"@Panel/Stars/Star{i + 1}/Lit" for i in range(5)],
                        "starButtons": [f"@Panel/Stars/Star{i + 1}:Button" for i in range(5)]}, body)


def settings_popup():
    h = 660
    sound = node("SoundToggle", [rect((0, 150), (400, 90)), image("Sprites/UI/ButtonBlue"), {"type": "Button"},
                                 {"type": "PlayButtonSoundEffect"},
                                 {"type": "AudioControllerUI", "onImage": "@Panel/SoundToggle/On:Image",
                                  "offImage": "@Panel/SoundToggle/Off:Image"}],
                 [label("Label", (-40, 4), (300, 90), 38, "ui.popup.settings.sound"),
                  picture("On", (150, 4), (48, 48), "Sprites/UI/Tick"),
                  node("Off", [rect((150, 4), (48, 48)), image("Sprites/UI/CloseX", color="#E74C3C", raycast=False)])])
    language = node("LanguageButton", [rect((0, 45), (400, 90)), image("Sprites/UI/ButtonBlue"), {"type": "Button"},
                                       {"type": "PlayButtonSoundEffect"}],
                    [label("Label", (-40, 4), (300, 90), 38, "ui.popup.settings.language"),
                     node("Flag", [rect((150, 4), (72, 48)), image(raycast=False),
                                   {"type": "LanguageMainUI", "button": "@Panel/LanguageButton:Button"}])])
    body = panel(h, "ui.popup.settings.title", [
        sound, language,
        button("RateButton", (0, -60), (400, 90), "Sprites/UI/ButtonGreen", "ui.popup.settings.rateus", 38),
        button("PrivacyButton", (-132, -160), (250, 76), "Sprites/UI/ButtonOrange", "ui.popup.settings.privacy", 28),
        button("SocialPageButton", (132, -160), (250, 76), "Sprites/UI/ButtonOrange", "ui.popup.settings.socialpage", 28),
        label("PlayerId", (0, -235), (540, 36), 24, color="#AEB6BF", bold=False),
        label("Version", (0, -270), (540, 36), 24, color="#AEB6BF", bold=False),
        close_button(h)])
    return popup("SettingsPopUp", {"type": "SettingsPopUp", "cancelButton": "@Panel/CloseButton:Button",
                                   "playerId": "@Panel/PlayerId:Text", "appVersion": "@Panel/Version:Text",
                                   "rateButton": "@Panel/RateButton:Button",
                                   "privacyPolicyButton": "@Panel/PrivacyButton:Button",
                                   "socialPageButton": "@Panel/SocialPageButton:Button"}, body)


def update_required_popup():
    h = 560
    body = panel(h, "ui.popup.updaterequired.title", [
        picture("Icon", (0, 95), (140, 140), "Sprites/UI/Update"),
        message((0, -45), "ui.popup.updaterequired.message"),
        button("OkButton", (0, -180), (300, 96), "Sprites/UI/ButtonGreen", "ui.popup.updaterequired.update")])
    return popup("UpdateRequiredPopUp", {"type": "UpdateRequiredPopUp", "okButton": "@Panel/OkButton:Button",
                                         "messageLabel": "@Panel/Message:Text"}, body)


def change_name_popup():
    h = 560
    field = node("NameField", [rect((0, 20), (480, 100)), image("Sprites/UI/InputBox"),
                               {"type": "InputField", "textComponent": "@Panel/NameField/Text:Text",
                                "placeholder": "@Panel/NameField/Placeholder:Text", "characterLimit": 25}],
                 [one_line(label("Text", (0, 0), (440, 80), 32, color="#1B2631")),
                  label("Placeholder", (0, 0), (440, 80), 34, "ui.popup.changename.placeholder", color="#AEB6BF",
                        bold=False)])
    body = panel(h, "ui.popup.changename.title", [
        message((0, 135), "ui.popup.changename.message", (520, 90), 30),
        field,
        button("OkButton", (0, -170), (300, 96), "Sprites/UI/ButtonGreen", "ui.common.ok"),
        close_button(h)])
    return popup("ChangeNamePopUp", {"type": "ChangeNamePopUp", "cancelButton": "@Panel/CloseButton:Button",
                                     "confirmButton": "@Panel/OkButton:Button",
                                     "inputField": "@Panel/NameField:InputField"}, body)


def cross_promotion_popup():
    h = 660
    body = panel(h, "ui.popup.crosspromotion.title", [
        node("Picture", [rect((0, 75), (432, 243)), image("Sprites/UI/Promotion", raycast=False)]),
        label("Name", (0, -75), (520, 56), 38, color="#F5B041"),
        label("Description", (0, -135), (520, 70), 26, color="#EAECEE", bold=False),
        button("DownloadButton", (0, -240), (320, 96), "Sprites/UI/ButtonGreen", "ui.popup.crosspromotion.download"),
        close_button(h)])
    return popup("CrossPromotionPopUp", {"type": "CrossPromotionPopUp", "cancelButton": "@Panel/CloseButton:Button",
                                         "downloadButton": "@Panel/DownloadButton:Button",
                                         "promotionImage": "@Panel/Picture:Image", "title": "@Panel/Name:Text",
                                         "description": "@Panel/Description:Text"}, body)


def board_panel(name, pos, key):
    return node(name, [rect(pos, (540, 200)), image("Sprites/UI/Card", raycast=False)],
                [label("Header", (0, 60), (500, 56), 34, key, color="#1B2631"),
                 label("Empty", (0, -20), (460, 90), 24, "ui.popup.leaderboard.empty", color="#566573", bold=False)])


def leaderboard_popup():
    h = 660
    body = panel(h, "ui.popup.leaderboard.title", [
        picture("Trophy", (0, 170), (110, 110), "Sprites/UI/Trophy"),
        board_panel("FriendPanel", (0, 0), "ui.popup.leaderboard.friends"),
        board_panel("WorldWidePanel", (0, -215), "ui.popup.leaderboard.world"),
        close_button(h)])
    return popup("LeaderBoardPopUp", {"type": "LeaderboardPopUp", "cancelButton": "@Panel/CloseButton:Button",
                                      "friendPanel": "@Panel/FriendPanel", "worldWidePanel": "@Panel/WorldWidePanel"},
                 body)


def leaderboard_activate_popup():
    h = 560
    body = panel(h, "ui.popup.leaderboard.title", [
        picture("Trophy", (0, 95), (140, 140), "Sprites/UI/Trophy"),
        message((0, -45), "ui.popup.leaderboardactivate.message"),
        button("OkButton", (0, -180), (320, 96), "Sprites/UI/ButtonBlue", "ui.popup.leaderboardactivate.connect"),
        close_button(h)])
    return popup("LeaderBoardActivatePopUp", {"type": "LeaderboardActivatePopUp", "okButton": "@Panel/OkButton:Button",
                                              "cancelButton": "@Panel/CloseButton:Button"}, body)


def login_popup():
    h = 560
    body = panel(h, "ui.popup.fblogin.title", [
        picture("Icon", (0, 95), (140, 140), "Sprites/UI/Profile"),
        message((0, -45), "ui.popup.fblogin.message"),
        button("LoginButton", (0, -180), (320, 96), "Sprites/UI/ButtonBlue", "ui.popup.fblogin.login"),
        close_button(h)])
    return popup("FBLoginPopUp", {"type": "FBLoginPopUp", "okButton": "@Panel/LoginButton:Button",
                                  "cancelButton": "@Panel/CloseButton:Button"}, body)


def easter_egg_popup():
    h = 600
    body = panel(h, "ui.popup.easteregg.title", [
        picture("Chest", (0, 110), (220, 184), "Sprites/UI/Chest"),
        node("Reward", [rect((0, -30), (300, 70))], [
            picture("Coin", (-100, 0), (60, 60), "Sprites/Coin"),
            label("Amount", (50, 0), (220, 70), 52, value="+1000", color="#FFD23F", align="MiddleLeft")]),
        message((0, -115), "ui.popup.easteregg.message", (520, 80), 30),
        button("OkButton", (0, -210), (320, 96), "Sprites/UI/ButtonGreen", "ui.popup.easteregg.collect")])
    return popup("EasterEggPopUp", {"type": "EasterEggPopUp", "okButton": "@Panel/OkButton:Button"}, body)


def share_and_unlock_popup():
    h = 560
    body = panel(h, "ui.popup.shareandunlock.title", [
        picture("Icon", (0, 95), (140, 140), "Sprites/UI/Share"),
        message((0, -45), "ui.popup.shareandunlock.message"),
        button("OkButton", (0, -180), (300, 96), "Sprites/UI/ButtonGreen", "ui.common.ok"),
        close_button(h)])
    return popup("ShareAndUnlockCarPopUp", {"type": "PopUpBase", "okButton": "@Panel/OkButton:Button",
                                            "cancelButton": "@Panel/CloseButton:Button"}, body)


def leaderboard_item():
    return node("LeaderBoardItem", [rect((0, 0), (540, 72)), image("Sprites/UI/Row", raycast=False)], [
        label("Rank", (-220, 0), (80, 60), 30, value="1", color="#F5B041"),
        label("Name", (-20, 0), (300, 60), 28, color="#FFFFFF", align="MiddleLeft", bold=False),
        label("Score", (190, 0), (140, 60), 30, value="0", color="#FFFFFF", align="MiddleRight")])


def leaderboard_item_space():
    return node("LeaderBoardItemSpace", [rect((0, 0), (540, 36))],
                [label("Dots", (0, 0), (540, 36), 30, value="• • •", color="#AEB6BF")])


if __name__ == "__main__":
    pop = RES / "PopUps"
    write(pop / "RateUsPopUp.json", rate_popup("RateUsPopUp"))
    write(pop / "RatePopUp.json", rate_popup("RatePopUp"))
    write(pop / "SettingsPopUp.json", settings_popup())
    write(pop / "UpdateRequiredPopUp.json", update_required_popup())
    write(pop / "ChangeNamePopUp.json", change_name_popup())
    write(pop / "CrossPromotionPopUp.json", cross_promotion_popup())
    write(pop / "LeaderBoardPopUp.json", leaderboard_popup())
    write(pop / "LeaderBoardActivatePopUp.json", leaderboard_activate_popup())
    write(pop / "FBLoginPopUp.json", login_popup())
    write(pop / "EasterEggPopUp.json", easter_egg_popup())
    write(pop / "ShareAndUnlockCarPopUp.json", share_and_unlock_popup())
    write(pop / "PopUpParts" / "LeaderBoardItem.json", leaderboard_item())
    write(pop / "PopUpParts" / "LeaderBoardItemSpace.json", leaderboard_item_space())
