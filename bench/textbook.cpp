// Baseline: the textbook form of the job, std::cin into a growing vector.
#include <algorithm>
#include <iostream>
#include <vector>

int main()
{
    std::vector<double> numbers;
    double x = 0;
    while (std::cin >> x && x != 0) {
        numbers.push_back(x);
    }
    int sought = 0;
    int first = 0;
    int last = 0;
    std::cin >> sought >> first >> last;
    int found = 0;
    for (int p = std::max(first, 1); p <= last && p <= static_cast<int>(numbers.size()); ++p) {
        if (numbers[static_cast<std::size_t>(p - 1)] == sought) {
            found = p;
            break;
        }
    }
    std::cout << numbers.size() << ' ' << found << '\n';
}
