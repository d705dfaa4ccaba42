// A control array: controls of one kind that share their handlers, each reached by its index.
//
// An array starts at the index it is declared with (0 unless told otherwise) and Add gives
// each new element the next index; AddAt places an element at an index of its own, so an array
// may have gaps (a chart page that holds only ChartPv(3)) or be declared out of index order.
// One handler serves every element and receives the element's index as the window names it.
#pragma once

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

template <class C>
class ControlArray {
public:
    explicit ControlArray(int firstIndex = 0) : first_(firstIndex) {}

    C& operator[](int index) { return *items_[Slot(index)].second; }
    const C& operator[](int index) const { return *items_[Slot(index)].second; }
    int Count() const { return static_cast<int>(items_.size()); }
    bool Exists(int index) const { return Find(index) != items_.end(); }
    // The lowest and highest index in use (the declared first index while the array is empty).
    int LBound() const { return items_.empty() ? first_ : items_.front().first; }
    int UBound() const { return items_.empty() ? first_ - 1 : items_.back().first; }
    // The indexes in use, lowest first.
    std::vector<int> Indexes() const
    {
        std::vector<int> out;
        for (const auto& item : items_) out.push_back(item.first);
        return out;
    }

    // The next index: one past the highest in use, or the first index of an empty array.
    template <class... Args>
    C& Add(Args&&... args)
    {
        return AddAt(UBound() + 1, std::forward<Args>(args)...);
    }
    template <class... Args>
    C& AddAt(int index, Args&&... args)
    {
        if (Exists(index)) throw std::logic_error("control array index " + std::to_string(index) + " is taken");
        auto at = items_.emplace(Lower(index), index, std::make_unique<C>(std::forward<Args>(args)...));
        return *at->second;
    }

    template <class Fn>
    void OnChange(Fn handler) { Wire(&C::OnChange, handler); }
    template <class Fn>
    void OnClick(Fn handler) { Wire(&C::OnClick, handler); }
    template <class Fn>
    void OnLostFocus(Fn handler) { Wire(&C::OnLostFocus, handler); }
    template <class Fn>
    void OnGotFocus(Fn handler) { Wire(&C::OnGotFocus, handler); }

private:
    using Item = std::pair<int, std::unique_ptr<C>>;
    typename std::vector<Item>::const_iterator Lower(int index) const
    {
        return std::lower_bound(items_.begin(), items_.end(), index,
                                [](const Item& item, int i) { return item.first < i; });
    }
    typename std::vector<Item>::const_iterator Find(int index) const
    {
        auto at = Lower(index);
        return at != items_.end() && at->first == index ? at : items_.end();
    }
    size_t Slot(int index) const
    {
        auto at = Find(index);
        if (at == items_.end()) throw std::out_of_range("no control at index " + std::to_string(index));
        return static_cast<size_t>(at - items_.begin());
    }
    template <class Set, class Fn>
    void Wire(Set set, Fn handler)
    {
        for (auto& [i, c] : items_) ((*c).*set)([handler, i] { handler(i); });
    }
    int first_;
    std::vector<Item> items_;
};
