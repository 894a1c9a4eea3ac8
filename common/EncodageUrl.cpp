/*
 * Percent-encodes byte by byte, so each byte of a multi-byte UTF-8 character is encoded on its
 * own.
 */
#include "common/EncodageUrl.h"

#include <string_view>

namespace {

constexpr std::string_view kReserves = "*<>#%{}|\\^[]+\"`";

std::string Encoder(const std::string& texte, std::string_view autresReserves) {
    static constexpr char kHexadecimal[] = "0123456789ABCDEF";
    std::string encode;
    encode.reserve(texte.size());
    for (char c : texte) {
        const auto octet = static_cast<unsigned char>(c);
        // Bytes below 0x21, space included, and bytes from 0x80 up are always encoded: a space
        // gives "%20".
        const bool aEncoder = octet < 0x21 || octet > 0x7F ||
                              kReserves.find(c) != std::string_view::npos ||
                              autresReserves.find(c) != std::string_view::npos;
        if (aEncoder) {
            encode += '%';
            encode += kHexadecimal[octet >> 4];
            encode += kHexadecimal[octet & 0x0F];
        } else {
            encode += c;
        }
    }
    return encode;
}

} // namespace

std::string EncoderUrl(const std::string& texte) {
    return Encoder(texte, {});
}

std::string EncoderValeurUrl(const std::string& valeur) {
    // '&' becomes "%26" and '=' becomes "%3D", so the value "a=b" travels as "a%3Db".
    return Encoder(valeur, "&=");
}
