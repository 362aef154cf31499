/*
 * Builds the list of offered cars, restores the selected one and records newly owned ones. StartUp
 * waits for the settings and the data store, loads the list and the selection, and only then
 * reports ready, so users of the list have to wait for activation first. Ownership is kept in
 * CommonData and the selection in SecurePrefs, while the list is a filtered copy of the settings.
 * Browsing relies on that list staying sorted by Order.
 */
#include "game/garage/CarManager.h"
#include "game/economy/FreeShop.h"

#include "engine/json/Record.h"
#include "engine/prefs/SecurePrefs.h"
#include "game/core/CorvaneUtilities.h"
#include "game/core/GameManager.h"
#include "game/core/Utilities.h"
#include "game/core/data/CommonData.h"
#include "game/core/data/DataManager.h"
#include "game/core/settings/VelmoraConstants.h"
#include "game/economy/InventoryManager.h"
#include "game/platform/Platform.h"
#include "game/vehicle/GarageLink.h"

#include <algorithm>
#include <string>

namespace velmora {
namespace {

// An empty version offers the car everywhere; a version that does not parse never holds a car back.
void ApplyVersionGate(CarInfo& car, const std::string& applicationVersion) {
    // With an ActivatedVersion of 1.3 a game at 1.2 loses the car, while a game at 1.3 or later
    // keeps what IsActive already said.
    if (car.ActivatedVersion.empty()) car.IsActive = true;
    else if (CorvaneUtilities::IsVersionLessThan(applicationVersion, car.ActivatedVersion)) car.IsActive = false;
}

// A paint outside the palette would index past the garage's swatches.
bool HasKnownPaint(const ActiveCarInfo& selection) {
    return !selection.colorInfo || engine::EnumToName(selection.colorInfo->ColorType).has_value();
}

}  // namespace

void CarManager::Awake() {
    SingletonComponent<CarManager>::Awake();
    // The lambda holds no pointer to this manager but asks for the instance at each call. It
    // answers nothing while the manager is inactive or no paint is chosen.
    GarageLink::Current().selectedPaint = []() -> std::optional<ColorInfo> {
        if (!IsManagerActive() || !Instance()->activeCarInfo.colorInfo) return std::nullopt;
        return Instance()->activeCarInfo.colorInfo->ColorInfo;
    };
}

engine::Routine CarManager::StartUp() {
    // Does nothing while the store is inactive, since Common() is then null.
    OwnDefaultCar();
    co_await GameManager::WaitForActivation();
    co_await DataManager::WaitForActivation();
    OwnDefaultCar();  // again, for a manager switched on before the store was ready
    LoadData();
    ActivateShareAndUnlockOffer();
    // Comes last, so that whoever waits for activation finds the catalogue and the selection
    // loaded.
    SetManagerReady();
}

// The store may not exist yet: asking for it here would start it early.
std::shared_ptr<CommonData> CarManager::Common() {
    return DataManager::IsManagerActive() ? DataManager::Instance()->GetData<CommonData>() : nullptr;
}

void CarManager::OwnDefaultCar() {
    if (auto common = Common()) common->AddUnlockedCar(ActiveCarInfo::DEFAULT_CAR_ID);
}

void CarManager::LoadData() {
    LoadCatalogue();
    LoadSelection();
}

void CarManager::LoadCatalogue() {
    carList.clear();
    for (const CarInfo& car : GameManager::Instance()->firebaseSettings.CarInfoList)
        if (car.IsActive) carList.push_back(car);
    // A stable sort keeps cars of equal Order in the sequence the settings gave them.
    std::stable_sort(carList.begin(), carList.end(), [](const CarInfo& a, const CarInfo& b) { return a.Order < b.Order; });
    const std::string applicationVersion = Platform::Info().ApplicationVersion();
    for (CarInfo& car : carList) ApplyVersionGate(car, applicationVersion);
    // The gate only marks cars; dropping the marked ones here makes GetCar answer null for a car
    // that needs a newer version.
    std::erase_if(carList, [](const CarInfo& car) { return !car.IsActive; });
}

// A stored selection that cannot be read leaves the default in place and the stored text untouched.
void CarManager::LoadSelection() {
    const std::string key = VelmoraConstants::PLAYERPREFS_SELECTED_CAR;
    activeCarInfo = ActiveCarInfo{};
    if (!engine::SecurePrefs::HasKey(key)) return;
    // Parsed into a separate object, so that a failure halfway cannot leave activeCarInfo partly
    // filled. Whether the car is still offered is not checked here; CarSelectionController does
    // that.
    ActiveCarInfo stored;
    if (engine::FromJson(engine::SecurePrefs::GetString(key), stored, "stored entry '" + key + "'") &&
        HasKnownPaint(stored)) {
        activeCarInfo = std::move(stored);
        return;
    }
    engine::Log::Error("CarManager :: LoadData :: the stored entry '{}' is not a valid car selection; car {} with no "
                       "colour is selected instead",
                       key, ActiveCarInfo::DEFAULT_CAR_ID);
}

// The share-to-unlock offer starts counting from the first launch on which its car is still to be won.
void CarManager::ActivateShareAndUnlockOffer() {
    auto common = Common();
    // A date of 0 means the offer has not started; once set, the date is not overwritten here.
    if (!common || common->shareAndUnlockActivationDate != 0) return;
    if (common->IsCarUnlocked(GameManager::Instance()->firebaseSettings.ShareInfo.CarId)) return;
    common->shareAndUnlockActivationDate = Extensions::ToUnixTimestamp(Platform::Info().Now());
}

const CarInfo* CarManager::GetCar(int carId) const {
    for (const CarInfo& car : carList)
        if (car.Id == carId) return &car;
    return nullptr;
}

bool CarManager::IsCarUnlocked(int carId) const {
    auto common = Common();
    return common && common->IsCarUnlocked(carId);
}

int CarManager::NotOffered(const char* operation, int carId) const {
    engine::Log::Error("CarManager :: {} :: car {} is not offered", operation, carId);
    return carId;
}

int CarManager::GetNextCarId(int carId) const {
    const CarInfo* car = GetCar(carId);
    if (!car) return NotOffered("GetNextCarId", carId);
    // The list ascends, so the first higher Order is the nearest. With Orders 1, 2 and 4 the car
    // at 2 leads to the one at 4, and the car at 4 gets its own id back, which the selection
    // screen takes as the end of the list.
    for (const CarInfo& other : carList)
        if (other.Order > car->Order) return other.Id;
    return carList.back().Id;
}

int CarManager::GetPrevCarId(int carId) const {
    const CarInfo* car = GetCar(carId);
    if (!car) return NotOffered("GetPrevCarId", carId);
    const CarInfo* previous = nullptr;
    for (const CarInfo& other : carList)  // ascending: the last one below has the highest Order
        if (other.Order < car->Order) previous = &other;
    // The first car has none below it and leads to the default car.
    return previous ? previous->Id : ActiveCarInfo::DEFAULT_CAR_ID;
}

bool CarManager::UnlockCar(int carId, bool checkInventory) {
    const CarInfo* car = GetCar(carId);
    if (!car) return false;
    // Fetched before paying, so that no coins are taken when there is no record to add the car to.
    auto common = Common();
    if (!common) {
        engine::Log::Error("CarManager :: UnlockCar :: there is no common player record to add car {} to", carId);
        return false;
    }
    if (checkInventory && !PayCoins(car->GetPrice())) return false;
    common->AddUnlockedCar(carId);
    return true;
}

bool CarManager::PayCoins(int price) {
    InventoryManager* inventory = InventoryManager::Instance();
    if (!inventory->CheckInventoryItem(InventoryItemType::Coin, price)) {
        OpenFreeShopPopUp();
        return false;
    }
    inventory->DecreaseInventoryItem(InventoryItemType::Coin, price);
    return true;
}

void CarManager::SelectCar(const ActiveCarInfo& aCarInfo) {
    activeCarInfo = aCarInfo;
    engine::SecurePrefs::SetString(VelmoraConstants::PLAYERPREFS_SELECTED_CAR, engine::ToJson(activeCarInfo));
    engine::SecurePrefs::Save();
}

int CarManager::GetCheapestLockedCarId() const {
    // With locked cars priced 300, 200 and 200 in list order, the first one at 200 wins.
    const CarInfo* cheapest = nullptr;
    for (const CarInfo& car : carList)  // strictly cheaper: on equal prices the earlier in Order stays
        if (!IsCarUnlocked(car.Id) && (!cheapest || car.GetPrice() < cheapest->GetPrice())) cheapest = &car;
    return cheapest ? cheapest->Id : 0;
}

}  // namespace velmora
