// Cropping and rotating a page on the host.
#include "board/commands/post_process.h"

#include "board/owner_fixture.h"
#include "host/images.h"

namespace zyv {
namespace {

using rig::host::Pixels;

// Checks the cropping and rotation that the host does where the scanner lacks the function, which
// the granted capability numbers decide. Settings arrive through ApplySetting as name plus
// attribute once RegisterKeys has run, and the Apply calls then work on the image behind a handle.
// NewPage puts a fresh page of 3 by 2 pixels in the device record, and Page reads the result back
// from there.
class PostProcess : public OwnerFixture {
protected:
    // The body runs after the members are set up, so the scanner is open before its capabilities
    // are replaced.
    PostProcess() { GrantOnly({}); }

    host::ImageHandle NewPage() {
        rig::host::DiscardImage(m_record.hID);
        return m_record.hID = rig::host::MakeImage(m_original);
    }
    Pixels Page() const { return rig::host::ImagePixels(m_record.hID); }
    int Set(const std::string& key, std::uint32_t value) { return m_post.ApplySetting(key, BagValue(value)); }

    const Pixels m_original{3, 2, 8, 1, {1, 2, 3, 4, 5, 6}};
    // Turns are clockwise: the rows 1 2 3 and 4 5 6 become 4 1, 5 2 and 6 3.
    const Pixels m_by90{2, 3, 8, 1, {4, 1, 5, 2, 6, 3}};
    const Pixels m_by180{3, 2, 8, 1, {6, 5, 4, 3, 2, 1}};
    const Pixels m_by270{2, 3, 8, 1, {3, 6, 2, 5, 1, 4}};
    BoardOwner& m_driver = OpenFujitsu();
    // Built from m_driver, so it must be declared after it.
    ZyvVybQZAPostProcess m_post{m_driver};
};

TEST_F(PostProcess, TakesOnlyTheSettingsOfFunctionsThatTheScannerLacks) {
    EXPECT_EQ(Set("polar_rotate_angleAttribute.Value", 9000), -2) << "before the keys are registered";
    // With 4 granted the rotation keys are refused, with 5 the clip keys. Clip keys also need a
    // side, so Attribute.Value is refused in both rounds.
    for (const int capability : {4, 5}) {
        GrantOnly({capability});
        ZyvVybQZAPostProcess post(m_driver);
        post.RegisterKeys();
        const auto offer = [&](const std::string& key) { return post.ApplySetting(key, BagValue(1u)); };
        for (const std::string name :
             {"polar_rotate_angle", "DriverLevelRotate.Front.Angle", "DriverLevelRotate.Back.Angle"})
            EXPECT_EQ(offer(name + "Attribute.Value"), capability == 4 ? -2 : 0) << name;
        for (const std::string name : {"Clip.Enable", "Clip.Top", "Clip.Left", "Clip.Width", "Clip.Height"}) {
            EXPECT_EQ(offer(name + "Attribute.Front_Side"), capability == 5 ? -2 : 0) << name;
            EXPECT_EQ(offer(name + "Attribute.Back_Side"), capability == 5 ? -2 : 0) << name;
            EXPECT_EQ(offer(name + "Attribute.Value"), -2) << name;
        }
    }
}

TEST_F(PostProcess, CropsUnlessTheScannerDoesForThatFormat) {
    // Bitonal pages are cropped here even with all four granted. With neither flag set, the
    // scanner must have both 1 and 2 to do it itself; for colour, 16 or 17 alone is enough.
    const struct {
        std::vector<int> capabilities;
        bool colour, bitonal, crops;
    } cases[] = {
        {{1, 2, 16, 17}, false, true, true}, {{1, 16, 17}, false, false, true}, {{2}, false, false, true},
        {{1, 2}, false, false, false},       {{1, 2}, true, false, true},       {{16}, true, false, false},
        {{17}, true, false, false},
    };
    const Pixels cropped{2, 1, 8, 1, {2, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        GrantOnly(c.capabilities);
        EXPECT_EQ(
            m_post.ApplyCrop({.top = 0, .left = 1, .width = 2, .height = 1}, NewPage(), c.colour, c.bitonal),
            c.crops);
        EXPECT_EQ(Page(), c.crops ? cropped : m_original);
    }
    // An empty box counts as done and changes nothing; a box that starts at row 5 of a 2-row page
    // fails.
    EXPECT_TRUE(m_post.ApplyCrop({}, NewPage(), false, true));
    EXPECT_FALSE(m_post.ApplyCrop({.top = 5, .left = 0, .width = 1, .height = 1}, m_record.hID, false, true));
    EXPECT_EQ(Page(), m_original);
}

TEST_F(PostProcess, PolarAngleTurnsByWholeQuarters) {
    m_post.RegisterKeys();
    // Angles are in hundredths of a degree, and 9099 still turns by 90. 4500 and -9000 turn
    // nothing yet answer true, while 0 answers false.
    const struct {
        int angle;
        bool answer;
        Pixels page;
    } cases[] = {{9000, true, m_by90},   {9099, true, m_by90},     {18000, true, m_by180},
                 {27000, true, m_by270}, {4500, true, m_original}, {-9000, true, m_original},
                 {0, false, m_original}};
    for (const auto& c : cases) {
        ASSERT_EQ(Set("polar_rotate_angleAttribute.Value", c.angle), 0);
        EXPECT_EQ(m_post.ApplyPolarRotation(NewPage()), c.answer) << c.angle;
        EXPECT_EQ(Page(), c.page) << c.angle;
    }
    ASSERT_EQ(Set("polar_rotate_angleAttribute.Value", 9000), 0);
    // The capability is also looked at when the rotation is applied, so the stored 9000 no longer
    // acts.
    GrantOnly({4});
    EXPECT_FALSE(m_post.ApplyPolarRotation(NewPage()));
    EXPECT_EQ(Page(), m_original);
}

TEST_F(PostProcess, EachSideHasItsOwnClipBox) {
    m_post.RegisterKeys();
    const auto store = [&](const std::string& side, std::array<std::uint32_t, 5> values) {
        const std::uint32_t* value = values.data();
        for (const char* name : {"Clip.Enable", "Clip.Top", "Clip.Left", "Clip.Width", "Clip.Height"})
            EXPECT_EQ(Set(name + side, *value++), 0);
    };
    // The values are enable, top, left, width and height: row 1, two pixels wide, gives 4 and 5.
    // The back has no box yet and answers false.
    store("Attribute.Front_Side", {1, 1, 0, 2, 1});
    EXPECT_FALSE(m_post.ApplySideClip(Side::Back, nullptr, NewPage()));
    store("Attribute.Back_Side", {1, 0, 2, 1, 2});

    EXPECT_TRUE(m_post.ApplySideClip(Side::Front, nullptr, NewPage()));
    EXPECT_EQ(Page(), (Pixels{2, 1, 8, 1, {4, 5}}));
    EXPECT_TRUE(m_post.ApplySideClip(Side::Back, nullptr, NewPage()));
    EXPECT_EQ(Page(), (Pixels{1, 2, 8, 1, {3, 6}}));
    const ClipBox corner{0, 0, 1, 1};
    // A box passed in takes the place of the stored one.
    EXPECT_TRUE(m_post.ApplySideClip(Side::Back, &corner, NewPage()));
    EXPECT_EQ(Page(), (Pixels{1, 1, 8, 1, {1}}));
}

TEST_F(PostProcess, EachSideHasItsOwnRotation) {
    m_post.RegisterKeys();
    // Code 1 turns by 270 degrees, 2 by 180 and 4 by 90. Code 3 turns nothing but still answers
    // true.
    const std::pair<std::uint32_t, Pixels> cases[] = {
        {1, m_by270}, {2, m_by180}, {4, m_by90}, {3, m_original}};
    for (const auto& [code, page] : cases) {
        ASSERT_EQ(Set("DriverLevelRotate.Back.AngleAttribute.Value", code), 0);
        EXPECT_FALSE(m_post.ApplySideRotation(Side::Front, NewPage()));
        // This works on the page that the front's call has just left unturned in the record.
        EXPECT_TRUE(m_post.ApplySideRotation(Side::Back, m_record.hID));
        EXPECT_EQ(Page(), page) << code;
    }
}

TEST_F(PostProcess, ASideThatIsNeitherHasNoClipBoxAndTurnsByTheBacksCode) {
    m_post.RegisterKeys();
    const auto other = static_cast<Side>(3);
    EXPECT_TRUE(m_post.ApplySideClip(other, nullptr, NewPage()));
    // The back has no code yet, but the answer is true, whereas a front without a code answers
    // false.
    EXPECT_TRUE(m_post.ApplySideRotation(other, m_record.hID));
    EXPECT_EQ(Page(), m_original);

    ASSERT_EQ(Set("DriverLevelRotate.Back.AngleAttribute.Value", 2), 0);
    EXPECT_TRUE(m_post.ApplySideRotation(other, m_record.hID));
    EXPECT_EQ(Page(), m_by180);
}

TEST_F(PostProcess, WithoutAnImageTheEarlierPageIsLeftAlone) {
    m_post.RegisterKeys();
    // The polar angle, the front's rotation and its clip box are all switched on, so the answers
    // of false below come from the zero handle.
    ASSERT_EQ(Set("polar_rotate_angleAttribute.Value", 18000), 0);
    ASSERT_EQ(Set("DriverLevelRotate.Front.AngleAttribute.Value", 4), 0);
    ASSERT_EQ(Set("Clip.EnableAttribute.Front_Side", 1), 0);
    // Turning the page first makes it differ from a fresh one, so the last check also shows that
    // the earlier result has survived.
    ASSERT_TRUE(m_post.ApplyPolarRotation(NewPage()));

    const ClipBox corner{0, 0, 1, 1};
    EXPECT_FALSE(m_post.ApplyCrop(corner, 0, false, true));
    EXPECT_FALSE(m_post.ApplyPolarRotation(0));
    EXPECT_FALSE(m_post.ApplySideClip(Side::Front, &corner, 0));
    EXPECT_FALSE(m_post.ApplySideRotation(Side::Front, 0));
    EXPECT_EQ(Page(), m_by180);
}

}  // namespace
}  // namespace zyv
