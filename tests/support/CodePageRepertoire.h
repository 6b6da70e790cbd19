#pragma once

// The characters the program writes into its files — every JIS X 0208 character and every
// half-width katakana as code page 932 holds them — and the texts of one to three of them whose
// code page 932 bytes happen to form valid UTF-8: the texts an encoding guess could take for
// UTF-8 by mistake.

#include "platform/Cp932.h"

#include <QByteArray>
#include <QString>

#include <map>
#include <vector>

namespace testsupport {

struct CodePageCharacter {
    QString text;
    QByteArray bytes;
    unsigned char lead() const { return static_cast<unsigned char>(bytes[0]); }
    unsigned char last() const { return static_cast<unsigned char>(bytes[bytes.size() - 1]); }
};

class CodePageRepertoire {
public:
    CodePageRepertoire() {
        for (int b = 0xA1; b <= 0xDF; ++b)
            add(QByteArray(1, char(b)));
        // JIS X 0208: rows 1 to 8 (leads 0x81-0x84) and the kanji of rows 16 to 84 (from 0x889F
        // to 0xEAA4); the code page's extensions lie outside these.
        for (int lead = 0x81; lead <= 0xEA; ++lead) {
            if ((lead >= 0x85 && lead <= 0x87) || (lead >= 0xA0 && lead <= 0xDF))
                continue;
            for (int trail = 0x40; trail <= 0xFC; ++trail) {
                if (trail == 0x7F || (lead == 0x88 && trail < 0x9F))
                    continue;
                {
                    const char pair[] = {char(lead), char(trail)};
                    add(QByteArray(pair, 2));
                }
            }
        }
    }

    const std::vector<CodePageCharacter> &all() const { return m_all; }

    // Half-width katakana that lead a two-byte UTF-8 sequence (0xC2-0xDF).
    std::vector<CodePageCharacter> twoByteLeads() const {
        return select(
            [](const CodePageCharacter &c) { return c.bytes.size() == 1 && c.lead() >= 0xC2; });
    }
    // Kanji that start a three-byte UTF-8 sequence: lead 0xE0-0xEF, second byte 0x80-0xBF.
    std::vector<CodePageCharacter> threeByteLeads() const {
        return select([](const CodePageCharacter &c) {
            return c.bytes.size() == 2 && c.lead() >= 0xE0 && c.last() >= 0x80 && c.last() <= 0xBF;
        });
    }
    // Characters whose first byte continues a UTF-8 sequence (0x80-0xBF): half-width katakana
    // 0xA1-0xBF and the characters of leads 0x81-0x9F.
    std::vector<CodePageCharacter> continuing() const {
        return select([](const CodePageCharacter &c) { return c.lead() <= 0xBF; });
    }

    // Every text of one to three characters whose bytes form valid UTF-8 sequences: a two-byte
    // lead with every continuing character; a three-byte lead with every half-width continuing
    // katakana and with a continuing character of each lead byte (all of them used in turn);
    // and chains of three where the middle character's second byte leads a further sequence.
    std::vector<QString> utf8FormingTexts() const {
        std::vector<QString> texts;
        const auto twos = twoByteLeads();
        const auto threes = threeByteLeads();
        const auto follows = continuing();
        std::map<unsigned char, std::vector<CodePageCharacter>> byLead;
        std::vector<CodePageCharacter> kanaFollows;
        for (const CodePageCharacter &f : follows) {
            if (f.bytes.size() == 1)
                kanaFollows.push_back(f);
            else
                byLead[f.lead()].push_back(f);
        }
        for (const CodePageCharacter &k : twos)
            for (const CodePageCharacter &f : follows)
                texts.push_back(k.text + f.text);
        for (size_t i = 0; i < threes.size(); ++i) {
            for (const CodePageCharacter &f : kanaFollows)
                texts.push_back(threes[i].text + f.text);
            for (const auto &[lead, chars] : byLead)
                texts.push_back(threes[i].text + chars[i % chars.size()].text);
        }
        // Every continuing character after a three-byte lead, and in the middle of a chain.
        std::vector<CodePageCharacter> continuingKana, continuingTwoByte;
        for (const CodePageCharacter &f : follows) {
            if (f.bytes.size() == 1)
                continuingKana.push_back(f);
            else if (f.last() >= 0x80 && f.last() <= 0xBF)
                continuingTwoByte.push_back(f);
        }
        for (size_t i = 0; i < follows.size(); ++i) {
            const CodePageCharacter &middle = follows[i];
            texts.push_back(threes[i % threes.size()].text + middle.text);
            const QString before[] = {threes[i % threes.size()].text, twos[i % twos.size()].text};
            for (const QString &first : before) {
                if (middle.bytes.size() < 2)
                    continue;
                // The middle character's second byte leads a two- or three-byte sequence that
                // the third character completes.
                if (middle.last() >= 0xC2 && middle.last() <= 0xDF)
                    texts.push_back(first + middle.text +
                                    continuingKana[i % continuingKana.size()].text);
                else if (middle.last() >= 0xE0 && middle.last() <= 0xEF)
                    texts.push_back(first + middle.text +
                                    continuingTwoByte[i % continuingTwoByte.size()].text);
            }
        }
        return texts;
    }

private:
    void add(const QByteArray &bytes) {
        if (const std::optional<QString> text = platform::decodeCp932(bytes))
            m_all.push_back({*text, bytes});
    }
    template <typename Keep> std::vector<CodePageCharacter> select(Keep keep) const {
        std::vector<CodePageCharacter> chosen;
        for (const CodePageCharacter &c : m_all)
            if (keep(c))
                chosen.push_back(c);
        return chosen;
    }

    std::vector<CodePageCharacter> m_all;
};

} // namespace testsupport
