#pragma once

#include <atomic>
#include <cstddef>
#include <memory>
#include <new>
#include <utility>
#include <vector>

// A growable array for one appending thread and any number of reading
// threads, without locks. Elements live in fixed-size blocks that are never
// moved or freed while the array grows, so a reference to an element stays
// valid until Vider. An element is published by the count only once it is
// complete: a reader that stays below Taille() never sees a half-built one.
//
// The table of block pointers is the only thing that is ever reallocated; a
// replaced table is kept until Vider, so a reader holding it still finds
// every block it knew of.
template <class T, int BitsParBloc = 12> class TableauParBlocs {
  public:
    static constexpr std::size_t ElementsParBloc = std::size_t{1} << BitsParBloc;

    TableauParBlocs() = default;
    TableauParBlocs(const TableauParBlocs&) = delete;
    TableauParBlocs& operator=(const TableauParBlocs&) = delete;
    ~TableauParBlocs() { Vider(); }

    // Room in the table of blocks for `capacite` elements; the blocks
    // themselves are only allocated as elements arrive. False when the
    // memory could not be had (the array still works, growing as needed).
    // Appending thread only.
    [[nodiscard]] bool Reserver(std::size_t capacite) {
        const std::size_t blocs = (capacite + ElementsParBloc - 1) / ElementsParBloc;
        return AgrandirTable(blocs);
    }

    // Appending thread only. Builds the element in place, then publishes it.
    template <class... Arguments> T& Ajouter(Arguments&&... arguments) {
        const std::size_t index = m_taille.load(std::memory_order_relaxed);
        const std::size_t bloc = index >> BitsParBloc;
        Table* table = m_table.load(std::memory_order_relaxed);
        if (table == nullptr || bloc >= table->capacite) {
            if (!AgrandirTable(bloc == 0 ? 1 : bloc * 2)) {
                throw std::bad_alloc();
            }
            table = m_table.load(std::memory_order_relaxed);
        }
        if (table->blocs[bloc] == nullptr) {
            table->blocs[bloc] = static_cast<T*>(
                ::operator new (sizeof(T) * ElementsParBloc, std::align_val_t{alignof(T)}));
        }
        T* element =
            new (table->blocs[bloc] + (index & Masque)) T(std::forward<Arguments>(arguments)...);
        m_taille.store(index + 1, std::memory_order_release);
        return *element;
    }

    [[nodiscard]] std::size_t Taille() const { return m_taille.load(std::memory_order_acquire); }

    // Index below Taille() as read by this thread.
    [[nodiscard]] T& operator[](std::size_t index) {
        return m_table.load(std::memory_order_acquire)->blocs[index >> BitsParBloc][index & Masque];
    }
    [[nodiscard]] const T& operator[](std::size_t index) const {
        return m_table.load(std::memory_order_acquire)->blocs[index >> BitsParBloc][index & Masque];
    }

    // Destroys every element and releases all memory. No other thread may
    // use the array meanwhile.
    void Vider() {
        Table* table = m_table.load(std::memory_order_relaxed);
        const std::size_t taille = m_taille.load(std::memory_order_relaxed);
        if (table != nullptr) {
            for (std::size_t i = 0; i < taille; ++i) {
                table->blocs[i >> BitsParBloc][i & Masque].~T();
            }
            for (std::size_t b = 0; b < table->capacite; ++b) {
                if (table->blocs[b] != nullptr) {
                    ::operator delete (table->blocs[b], std::align_val_t{alignof(T)});
                }
            }
        }
        m_taille.store(0, std::memory_order_relaxed);
        m_table.store(nullptr, std::memory_order_relaxed);
        m_tables.clear();
    }

  private:
    static constexpr std::size_t Masque = ElementsParBloc - 1;

    struct Table {
        std::size_t capacite = 0;
        std::unique_ptr<T*[]> blocs;
    };

    bool AgrandirTable(std::size_t blocs) {
        Table* actuelle = m_table.load(std::memory_order_relaxed);
        if (actuelle != nullptr && actuelle->capacite >= blocs) {
            return true;
        }
        auto nouvelle = std::unique_ptr<Table>(new (std::nothrow) Table);
        if (!nouvelle) {
            return false;
        }
        nouvelle->blocs.reset(new (std::nothrow) T* [blocs] {});
        if (!nouvelle->blocs) {
            return false;
        }
        nouvelle->capacite = blocs;
        if (actuelle != nullptr) {
            for (std::size_t b = 0; b < actuelle->capacite; ++b) {
                nouvelle->blocs[b] = actuelle->blocs[b];
            }
        }
        m_table.store(nouvelle.get(), std::memory_order_release);
        m_tables.push_back(std::move(nouvelle));
        return true;
    }

    std::atomic<std::size_t> m_taille{0};
    std::atomic<Table*> m_table{nullptr};
    // Every table made since the last Vider, the current one last.
    std::vector<std::unique_ptr<Table>> m_tables;
};
