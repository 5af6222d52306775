/*
 * Keeps the album's photos as PNG files, a picture and a thumbnail for each slot, and moves them
 * by renaming. A slot is used when its picture exists, so the files themselves are the record;
 * only the "new" marks are stored apart. A fresh photo is first written to a hand-over pair, often
 * by a worker, and later filed at the front of the bar. Building a helper waits for that worker,
 * repairs what an interrupted move left behind and closes the gaps in the bar.
 */
#include "salon/album/photo_helper.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <future>

#include "platform/core/log.h"
#include "platform/core/strings.h"
#include "platform/files/file_system.h"
#include "platform/render/image.h"
#include "platform/scene/render_texture.h"
#include "shell/state/game_util.h"

namespace ravok {
namespace {

constexpr const char* kLogTag = "PhotoHelper";

/// Somewhere a photo can be: a slot, a swap name or the hand-over pair.
struct Place {
    std::string picture;
    std::string thumbnail;

    Place(const std::string& pictureName, const std::string& thumbnailName)
        : picture(PhotoHelper::getSaveFolder() + pictureName), thumbnail(PhotoHelper::getSaveFolder() + thumbnailName) {
    }
    // Left implicit on purpose of use: slots can be given directly wherever a place is expected,
    // as in the lists of moves.
    Place(const PhotoHelper::PhotoAttribute& slot) : Place(slot.getFileName(), slot.getSmallFileName()) {}

    // The picture alone decides; a thumbnail without one is a leftover that `movePhoto` may
    // remove.
    bool isUsed() const { return FileSystem::instance().exists(picture); }
    bool hasThumbnail() const { return FileSystem::instance().exists(thumbnail); }
};

Place handOver() {
    return {PhotoHelper::m_utilNewArtWork, PhotoHelper::m_utilNewIcon};
}

// Two names, so that a photo still stranded under the first does not block the next swap.
std::array<Place, 2> swapPlaces() {
    return {Place(PhotoHelper::m_temp1, PhotoHelper::m_smallTemp1),
            Place(PhotoHelper::m_temp2, PhotoHelper::m_smallTemp2)};
}

/// Each pixel is the average of the square that it stands for.
Image shrunk(const Image& picture, int factor) {
    // Division drops the remainder: with factor 4 a picture of 1027 x 770 becomes 256 x 192, and
    // its last 3 columns and 2 rows are left out.
    Image small(std::max(picture.width() / factor, 1), std::max(picture.height() / factor, 1));
    const int count = factor * factor;
    for (int y = 0; y < small.height(); ++y) {
        for (int x = 0; x < small.width(); ++x) {
            std::array<int, 3> sum{};
            for (int i = 0; i < count; ++i) {
                // `i` walks the square row by row: with factor 4, 6 is column 2 of row 1.
                const Color4 pixel = picture.pixel(x * factor + i % factor, y * factor + i / factor);
                sum = {sum[0] + pixel.r, sum[1] + pixel.g, sum[2] + pixel.b};
            }
            // The mean is cut down to a whole number: 10, 11, 11 and 11 add up to 43 and give 10.
            // Alpha is not averaged, and the thumbnail is opaque.
            const auto mean = [&](int channel) { return static_cast<std::uint8_t>(sum[channel] / count); };
            small.setPixel(x, y, {mean(0), mean(1), mean(2), 255});
        }
    }
    return small;
}

bool makeThumbnail(const Place& place) {
    const std::optional<Image> picture = Image::load(place.picture);
    // Rounded, so that a quotient just below a whole number does not lose a step.
    const int factor = static_cast<int>(std::lround(1.f / PhotoHelper::m_smallSacle));
    return picture && shrunk(*picture, factor).saveToFile(place.thumbnail, true);
}

/// Moves a photo to an empty place. Wherever this is cut short, no picture has another one's thumbnail.
bool movePhoto(const Place& from, const Place& to) {
    FileSystem& files = FileSystem::instance();
    // A leftover thumbnail at the destination goes first, or the arriving picture would be paired
    // with it. The picture moves before its own thumbnail, so a break between the two leaves a
    // picture without one, which `recover` makes again.
    if (to.isUsed() || (to.hasThumbnail() && !files.remove(to.thumbnail)) || !files.rename(from.picture, to.picture)) {
        return false;
    }
    // A photo without a thumbnail moves all the same. The result tells where the picture ended up:
    // false when it is back at `from`, true when it is at `to`.
    if (from.hasThumbnail() && !files.rename(from.thumbnail, to.thumbnail)) {
        // If even this fails, the picture has moved after all and only lacks its thumbnail.
        return !files.rename(to.picture, from.picture);
    }
    return true;
}

/// Makes all the moves, or undoes those it has made.
bool movePhotos(const std::vector<std::pair<Place, Place>>& moves) {
    for (auto move = moves.begin(); move != moves.end(); ++move) {
        if (!movePhoto(move->first, move->second)) {
            logError(kLogTag, "cannot move %s", move->first.picture.c_str());
            // The failed move has left its picture in place, so undoing starts with the one before
            // it. Going backwards, each photo finds its old place empty again: if the last of a to
            // aside, b to a, aside to b fails, a goes back to b and then aside to a.
            while (move != moves.begin()) {
                --move;
                movePhoto(move->second, move->first);
            }
            return false;
        }
    }
    return true;
}

/// The photo that a worker is writing, if any. Main thread only; at exit it is waited for.
std::future<void>& pendingSave() {
    // Statics are destroyed in the reverse order of their construction, and the destructor of a
    // future from `std::async` waits for its task.
    static std::future<void> s_save = [] {
        // The worker writes through the file system, which must outlive this.
        FileSystem::instance();
        return std::future<void>();
    }();
    return s_save;
}

} // namespace

// The mark is looked up by type and tag, so both members must be declared ahead of `m_newPhoto`.
PhotoHelper::PhotoAttribute::PhotoAttribute(std::string type, int tag)
    : m_type(std::move(type)), m_tag(tag), m_newPhoto(loadXmlNewPhoto()) {}

std::string PhotoHelper::PhotoAttribute::getFileName() const {
    return strFormat("%s%03d.png", m_type.c_str(), m_tag);
}

std::string PhotoHelper::PhotoAttribute::getSmallFileName() const {
    return strFormat("%s%03d_%s.png", m_type.c_str(), m_tag, m_small);
}

bool PhotoHelper::PhotoAttribute::getUsed() const {
    return Place(*this).isUsed();
}

bool PhotoHelper::PhotoAttribute::getSmallUsed() const {
    return Place(*this).hasThumbnail();
}

bool PhotoHelper::PhotoAttribute::removePhoto() {
    // An empty slot counts as removed. The thumbnail goes only after the picture, so a failure
    // leaves the photo whole.
    if (getUsed() && !FileSystem::instance().remove(getPath())) {
        return false;
    }
    FileSystem::instance().remove(getSmallPath());
    m_newPhoto = false;
    return true;
}

std::string PhotoHelper::PhotoAttribute::getXmlNewPhotoKey() const {
    return m_type == m_type1 ? strFormat("%s_%d", m_xml, m_tag) : std::string();
}

bool PhotoHelper::PhotoAttribute::loadXmlNewPhoto() const {
    // The type is tested first, so that the empty key of a page slot is never looked up.
    return m_type == m_type1 && GameUtil::getInstance()->getXmlBool(getXmlNewPhotoKey());
}

void PhotoHelper::PhotoAttribute::setXmlNewPhoto(bool isNew) {
    // Page slots carry no mark, and setting one there does nothing.
    if (m_type == m_type1) {
        m_newPhoto = isNew;
        GameUtil::getInstance()->saveXmlBool(getXmlNewPhotoKey(), isNew);
    }
}

// A new photo that goes from the bar to the page loses its mark: the bar slot takes over the
// page's false, and the page slot ignores the true.
void PhotoHelper::PhotoAttribute::exchangeNewPhoto(PhotoAttribute& other) {
    const bool wasNew = m_newPhoto;
    setXmlNewPhoto(other.m_newPhoto);
    other.setXmlNewPhoto(wasNew);
}

PhotoHelper::PhotoType::PhotoType(std::string type, int maxNumber) : m_type(std::move(type)) {
    // Tags start at 1 and run without gaps, which lets `getAttribute` use tag - 1 as the index.
    for (int tag = 1; tag <= maxNumber; ++tag) {
        m_photos.emplace_back(m_type, tag);
    }
}

PhotoHelper::PhotoHelper() {
    // The worker has to be done before the files are looked at. The slots must exist before
    // stranded photos can be put in them, and tidying comes last because that may fill gaps in the
    // bar.
    finishSaving();
    load();
    recover();
    tidy(bar());
}

void PhotoHelper::load() {
    m_types = {PhotoType(m_type1, kSlotsPerType), PhotoType(m_type2, kSlotsPerType)};
}

void PhotoHelper::recover() {
    // A swap that was cut short has left one of its two slots empty, so there is always room.
    for (const Place& stranded : swapPlaces()) {
        // The empty slot is searched for anew each time, as the first stranded photo may have
        // taken the last one found.
        if (const PhotoAttribute* slot = stranded.isUsed() ? firstEmptySlot() : nullptr) {
            movePhotos({{stranded, *slot}});
        }
    }
    // `hasNewPhoto` asks for both files, so a picture without its thumbnail would go unnoticed.
    if (handOver().isUsed() && !handOver().hasThumbnail()) {
        makeThumbnail(handOver());
    }
    for (PhotoType& type : m_types) {
        for (const PhotoAttribute& slot : type.getPhotoArray()) {
            if (slot.getUsed() && !slot.getSmallUsed()) {
                createSmallPhoto(slot);
            }
        }
    }
}

// The bar is searched before the page. Null when both are full.
PhotoHelper::PhotoAttribute* PhotoHelper::firstEmptySlot() {
    for (PhotoType& type : m_types) {
        for (PhotoAttribute& slot : type.getPhotoArray()) {
            if (!slot.getUsed()) {
                return &slot;
            }
        }
    }
    return nullptr;
}

std::string PhotoHelper::getSaveFolder() {
    return FileSystem::instance().writablePath() + m_folder + "/";
}

PhotoHelper::PhotoType* PhotoHelper::getTypeOfPhoto(const std::string& type) {
    const auto found = std::ranges::find(m_types, type, &PhotoType::getType);
    return found == m_types.end() ? nullptr : &*found;
}

std::vector<PhotoHelper::PhotoAttribute>* PhotoHelper::getPhotoArray(const std::string& type) {
    PhotoType* found = getTypeOfPhoto(type);
    return found ? &found->getPhotoArray() : nullptr;
}

PhotoHelper::PhotoAttribute* PhotoHelper::getAttribute(const std::string& type, int tag) {
    std::vector<PhotoAttribute>* slots = getPhotoArray(type);
    return slots && tag >= 1 && tag <= std::ssize(*slots) ? &(*slots)[tag - 1] : nullptr;
}

bool PhotoHelper::hasNewPhoto() {
    // While the worker is writing, the picture may exist and yet be incomplete.
    finishSaving();
    return handOver().isUsed() && handOver().hasThumbnail();
}

std::string PhotoHelper::getUitlNewPhotoFilePath(bool icon) {
    finishSaving();
    return icon ? handOver().thumbnail : handOver().picture;
}

bool PhotoHelper::utilSaveNewPhoto(const Image& icon, const Image& picture) {
    return makeRoomForNewPhoto(icon, picture) && writeNewPhoto(icon, picture);
}

bool PhotoHelper::utilSaveNewPhoto(RenderTexture* icon, RenderTexture* picture) {
    // As the textures hold them, bottom row first: the worker turns them upright.
    return startSaving(icon ? icon->newImage(false) : Image(), picture ? picture->newImage(false) : Image(), true);
}

bool PhotoHelper::saveNewPhotoInBackground(Image icon, Image picture) {
    return startSaving(std::move(icon), std::move(picture), false);
}

// True means only that the saving has begun; a failure while writing shows in the log and in
// `hasNewPhoto`. The images are moved into the task, which owns them from then on.
// `makeRoomForNewPhoto` has emptied the pending future, so the assignment has no older task to
// wait for.
bool PhotoHelper::startSaving(Image icon, Image picture, bool isUpsideDown) {
    if (!makeRoomForNewPhoto(icon, picture)) {
        return false;
    }
    // Only the pictures, the file system and the log, which are safe on any thread, are touched there.
    pendingSave() =
        std::async(std::launch::async, [icon = std::move(icon), picture = std::move(picture), isUpsideDown]() mutable {
            if (isUpsideDown) {
                icon.flipVertically();
                picture.flipVertically();
            }
            writeNewPhoto(icon, picture);
        });
    return true;
}

void PhotoHelper::finishSaving() {
    if (std::future<void>& save = pendingSave(); save.valid()) {
        // `get` leaves the future invalid, so a further call returns at once.
        save.get();
    }
}

bool PhotoHelper::makeRoomForNewPhoto(const Image& icon, const Image& picture) {
    finishSaving();
    const Place place = handOver();
    // A photo still waiting in the hand-over pair is filed into the bar before a new one may take
    // its place; if that fails, the new photo is refused and the old one kept. Empty images are
    // turned away before any file is touched.
    if (!icon.isEmpty() && !picture.isEmpty() && FileSystem::instance().createFolders(getSaveFolder()) &&
        (!place.isUsed() || PhotoHelper().addUtilNewPhoto())) {
        return true;
    }
    failNewPhoto();
    return false;
}

// Also runs on the worker, so nothing here may call `finishSaving`: the worker would wait for
// itself.
bool PhotoHelper::writeNewPhoto(const Image& icon, const Image& picture) {
    const Place place = handOver();
    // The picture comes last: until it is there, there is no photo.
    if (icon.saveToFile(place.thumbnail, true) && picture.saveToFile(place.picture, true)) {
        return true;
    }
    failNewPhoto();
    return false;
}

void PhotoHelper::failNewPhoto() {
    // If a picture is there, it is an earlier photo that could not be filed, and the thumbnail
    // belongs to it.
    if (const Place place = handOver(); !place.isUsed()) {
        FileSystem::instance().remove(place.thumbnail);
    }
    logError(kLogTag, "the new photo could not be saved");
}

bool PhotoHelper::addUtilNewPhoto() {
    std::vector<PhotoAttribute>& slots = bar().getPhotoArray();
    // Tidying moves the gaps to the end, so the last slot holds a photo only when the bar is full,
    // and only then does one drop out.
    if (!handOver().isUsed() || !tidy(bar()) || !slots.back().removePhoto()) {
        return false;
    }
    std::vector<std::pair<Place, Place>> moves;
    // Works from back to front so that each photo moves to a place just vacated: with three photos
    // 3 goes to 4, 2 to 3, 1 to 2, and the new one to 1.
    for (std::size_t index = slots.size() - 1; index > 0; --index) {
        if (slots[index - 1].getUsed()) {
            moves.emplace_back(slots[index - 1], slots[index]);
        }
    }
    moves.emplace_back(handOver(), slots.front());
    if (!movePhotos(moves)) {
        return false;
    }
    // The marks follow the files, and also from the back, since each slot must read its
    // neighbour's mark before that is overwritten.
    for (std::size_t index = slots.size() - 1; index > 0; --index) {
        slots[index].setXmlNewPhoto(slots[index - 1].getNewPhoto());
    }
    slots.front().setXmlNewPhoto(true);
    return true;
}

bool PhotoHelper::scrollPhotoTouch(int tag) {
    PhotoAttribute* slot = getAttribute(m_type1, tag);
    // True only when a mark was really cleared, so a second touch gives false.
    if (!slot || !slot->getNewPhoto()) {
        return false;
    }
    slot->setXmlNewPhoto(false);
    return true;
}

bool PhotoHelper::exchange(PhotoAttribute& a, PhotoAttribute& b) {
    // `tidy` counts on this for photos that already lie where they belong.
    if (&a == &b) {
        return true;
    }
    for (const PhotoAttribute* slot : {&a, &b}) {
        if (slot->getUsed() && !slot->getSmallUsed()) {
            logDebug(kLogTag, "PhotoHelper::exchange can not find icon           error");
            createSmallPhoto(*slot);
        }
    }
    std::vector<std::pair<Place, Place>> moves;
    // Two photos need three renames through a swap name, a single one just moves across, and with
    // two empty slots there is nothing to move, which also succeeds.
    if (a.getUsed() && b.getUsed()) {
        const auto [first, second] = swapPlaces();
        const Place& aside = first.isUsed() ? second : first;
        moves = {{a, aside}, {b, a}, {aside, b}};
    } else if (a.getUsed()) {
        moves = {{a, b}};
    } else if (b.getUsed()) {
        moves = {{b, a}};
    }
    if (!movePhotos(moves)) {
        return false;
    }
    // Only after the files have moved, so that a failed swap leaves the marks with their photos.
    a.exchangeNewPhoto(b);
    return true;
}

bool PhotoHelper::tidy(PhotoType& type) {
    // `firstEmpty` advances once for each photo and so never passes the slot being looked at.
    // Photos in slots 2 and 4 go to 1 and 2, and their order is kept.
    auto firstEmpty = type.getPhotoArray().begin();
    for (PhotoAttribute& slot : type.getPhotoArray()) {
        if (slot.getUsed() && !exchange(*firstEmpty++, slot)) {
            return false;
        }
    }
    return true;
}

bool PhotoHelper::createSmallPhoto(const PhotoAttribute& slot) {
    return makeThumbnail(slot);
}

} // namespace ravok
