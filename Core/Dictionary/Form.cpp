/*
 * Converts a dictionary form to and from JSON, keeping an absent list of variants distinct from an
 * empty one.
 */
#include "Core/Dictionary/Form.hpp"

#include "Core/Services/RawRepresentable.hpp"
#include "Platform/Foundation/Error.hpp"

namespace velk {

std::string_view rawValue(Form::Kind kind) {
    switch (kind) {
        case Form::Kind::lemma:
            return "lemma";
        case Form::Kind::derived:
            return "derived";
    }
    // Reached only when the value is none of the enumerators, for example after a cast; a kind
    // added to the enum needs a case above and an entry in `allKinds`.
    fatal("Form::Kind holds no case");
}

std::optional<Form::Kind> formKind(std::string_view text) { return caseWithRawValue(Form::allKinds, text); }

Form Form::decode(const json::Decoder& decoder) {
    Form form;
    form.kind = decodeRawValue(decoder.at("kind"), allKinds, "Kind");
    form.shavian = decoder.at("shavian").string();
    if (const auto ipa = decoder.ifPresent("ipa")) {
        form.ipa = ipa->string();
    }
    if (const auto label = decoder.ifPresent("label")) {
        form.label = label->string();
    }
    if (const auto variants = decoder.ifPresent("variants")) {
        // Made before the loop, so an empty array is kept as an empty list that `encode()` writes
        // out again, while an absent key leaves no list.
        form.variants.emplace();
        for (const json::Decoder& variant : variants->elements()) {
            form.variants->push_back(variant.string());
        }
    }
    return form;
}

json::Value Form::encode() const {
    json::Value object = json::Value::object();
    object["kind"] = std::string(rawValue(kind));
    object["shavian"] = shavian;
    if (ipa) {
        object["ipa"] = *ipa;
    }
    if (label) {
        object["label"] = *label;
    }
    if (variants) {
        object["variants"] = *variants;
    }
    return object;
}

}  // namespace velk
