#pragma once

#include <string>
#include <vector>

#include "platform/render/image.h"

namespace ravok {

class RenderTexture;

/// The photos on disk: twelve slots in the album's bar, twelve on its page, and the hand-over pair in which the photo
/// scene leaves a new one for the salon to file.
///
/// The device may be switched off between any two file operations, so the full pictures are the only truth. They move
/// by renames onto free names and are never copied or overwritten; a thumbnail can always be made again. Constructing a
/// helper reads the folder afresh and finishes whatever was interrupted. Operations that fail log why and answer false.
class PhotoHelper {
public:
    static constexpr const char* m_folder = "Photo";
    static constexpr const char* m_type1 = "InBar";
    static constexpr const char* m_type2 = "InFrame";
    static constexpr const char* m_small = "small";
    static constexpr const char* m_temp1 = "temp1.png";
    static constexpr const char* m_temp2 = "temp2.png";
    static constexpr const char* m_smallTemp1 = "smallTemp1.png";
    static constexpr const char* m_smallTemp2 = "smallTemp2.png";
    static constexpr const char* m_utilNewArtWork = "utilNewArtWork.png";
    static constexpr const char* m_utilNewIcon = "utilNewIcon.png";
    static constexpr const char* m_xml = "P034_New_Photo";
    static constexpr float m_smallSacle = 0.1f;
    static constexpr int kSlotsPerType = 12;

    /// One slot. Only bar slots can carry the "new" mark.
    class PhotoAttribute {
    public:
        PhotoAttribute(std::string type, int tag);

        int getTag() const { return m_tag; }
        const std::string& getType() const { return m_type; }

        std::string getFileName() const;
        std::string getSmallFileName() const;
        std::string getPath() const { return getSaveFolder() + getFileName(); }
        std::string getSmallPath() const { return getSaveFolder() + getSmallFileName(); }
        bool getUsed() const;
        bool getSmallUsed() const;
        /// Deletes the picture and its thumbnail. False when the picture is still there.
        bool removePhoto();

        bool getNewPhoto() const { return m_newPhoto; }
        /// Empty for a page slot.
        std::string getXmlNewPhotoKey() const;
        bool loadXmlNewPhoto() const;
        void setXmlNewPhoto(bool isNew);
        void exchangeNewPhoto(PhotoAttribute& other);

    private:
        std::string m_type;
        int m_tag;
        bool m_newPhoto;
    };

    /// The bar or the page.
    class PhotoType {
    public:
        PhotoType(std::string type, int maxNumber);

        const std::string& getType() const { return m_type; }
        int getMaxNumber() const { return static_cast<int>(m_photos.size()); }
        std::vector<PhotoAttribute>& getPhotoArray() { return m_photos; }

    private:
        std::string m_type;
        std::vector<PhotoAttribute> m_photos;
    };

    PhotoHelper();

    static std::string getSaveFolder();

    // Null for an unknown type or tag.
    PhotoType* getTypeOfPhoto(const std::string& type);
    std::vector<PhotoAttribute>* getPhotoArray(const std::string& type);
    PhotoAttribute* getAttribute(const std::string& type, int tag);

    // The hand-over pair.

    static bool hasNewPhoto();
    static std::string getUitlNewPhotoFilePath(bool icon);
    /// Writes both files or neither, after filing a photo that is still waiting there.
    static bool utilSaveNewPhoto(const Image& icon, const Image& picture);
    /// The same, with the encoding and the writing on a worker thread, as they would stall a frame: false when it
    /// cannot begin. How it ends is logged, and on disk once finishSaving() has returned.
    static bool utilSaveNewPhoto(RenderTexture* icon, RenderTexture* picture);
    static bool saveNewPhotoInBackground(Image icon, Image picture);
    /// Waits for a photo that a worker is writing. Every other look at the folder does this first.
    static void finishSaving();
    /// Files the waiting photo, marked as new, at the front of the bar; a full bar drops its oldest. False when there
    /// is none, or when it has to go on waiting.
    bool addUtilNewPhoto();

    // The slots.

    /// Clears the mark of that bar slot; false when it had none.
    bool scrollPhotoTouch(int tag);
    /// Swaps the contents of two slots, either of which may be empty. On failure both are as they were.
    bool exchange(PhotoAttribute& a, PhotoAttribute& b);
    /// Moves the used slots to the front, in their order.
    bool tidy(PhotoType& type);
    static bool createSmallPhoto(const PhotoAttribute& slot);

private:
    static bool startSaving(Image icon, Image picture, bool isUpsideDown);
    static bool makeRoomForNewPhoto(const Image& icon, const Image& picture);
    static bool writeNewPhoto(const Image& icon, const Image& picture);
    static void failNewPhoto();
    void load();
    void recover();
    PhotoAttribute* firstEmptySlot();
    PhotoType& bar() { return m_types.front(); }

    std::vector<PhotoType> m_types;
};

} // namespace ravok
