#pragma once

#include <string>

#include "framework/base/number_text.h"

namespace framework {

/// Lets a store that keeps only texts keep numbers too. A text that is no number reads as 0.
template <class Store>
class NumbersAsText : public Store {
 public:
  using Store::Store;

 protected:
  using Store::GetData;
  using Store::SetData;

  void SetData(const std::string& key, float value) override { SetData(key, FloatToText(value)); }
  void SetData(const std::string& key, int value) override { SetData(key, std::to_string(value)); }

  float GetData(const std::string& key, float fallback) const override {
    return this->HasData(key) ? TextToFloat(GetData(key, std::string())) : fallback;
  }
  int GetData(const std::string& key, int fallback) const override {
    return this->HasData(key) ? TextToInt(GetData(key, std::string())) : fallback;
  }
};

}  // namespace framework
