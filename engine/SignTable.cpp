#include "SignTable.h"

namespace quenlow {

// Fields: SignName, Element, RulingPlanet, PositiveTraits, NegativeTraits, LuckyNumber,
// LuckyColor, LuckyDay, Compatibility, FamousPersons, BirthStone, Quality, KindOfTravel,
// TravelProfile.
const std::array<SignProfile, 12> SignTable = {{
    {"Aries", "Fire", "Mars",
     "You meet life head-on, the way the ram meets a hillside: with a lowered head, a quick step "
     "and no thought of turning back. Mars, your ruler, lends you courage that others borrow when "
     "their own runs thin, and as a cardinal Fire sign you are the one who starts things. Ideas do "
     "not sit long in your notebook; by the time friends have finished debating a plan, you have "
     "already booked the first leg. You are honest to the point of bluntness, and people come to "
     "trust that, because they always know where they stand with you. Setbacks rarely keep you "
     "down for more than an evening. You bring energy into a room, cheer on the underdog and take "
     "a genuine delight in firsts: the first climb, the first swim of the year, the first to say "
     "yes.",
     "Your speed is a gift, yet it can leave people behind. You sometimes decide before you have "
     "heard the whole story, and your temper flares fast; it cools just as quickly, and you have "
     "forgotten the quarrel long before the other person has. Patience is not your natural "
     "setting: long lines, slow waiters and drawn-out explanations test you more than any mountain "
     "pass. You may start three projects and finish one, leaving the dull middle parts to someone "
     "else. Because Mars urges you to win, friendly games can turn into contests. Try counting to "
     "ten before you answer, and let others set the pace now and then.",
     "9", "Red", "Tuesday", "Leo && Sagittarius",
     "Vincent van Gogh, Charlie Chaplin, Thomas Jefferson, Maya Angelou, Elton John", "Diamond",
     "Cardinal", "Adventure Trips\r\nSafari Trips",
     "An hour on a beach chair is plenty for people born under Aries; after that they want their "
     "pulse to rise. They go looking for a zip line, a white-water raft or a licensed guide who "
     "leads them up a volcano on the marked trail. Adventure trips suit their cardinal Fire "
     "nature, and a safari, with dawn game drives and a lion watched from the jeep at twenty "
     "paces, comes close to a dream. They pack light, wake early and rarely plan beyond the first "
     "night. Delays annoy them, but a detour with a story attached wins them over at once."},
    {"Taurus", "Earth", "Venus",
     "You are steady ground for the people around you. Ruled by Venus and born to the Earth "
     "element, you have a rare talent for enjoying life without rushing it: a good loaf of bread, "
     "a well-made coat, a garden coming into bloom. Your word, once given, holds, and friends know "
     "that a promise from the bull is worth more than a signed contract. Being a fixed sign, you "
     "finish what you start, quietly and thoroughly, long after the enthusiasts have wandered off. "
     "Your taste is sure and your eye for beauty is keen, so your home tends to feel calm and "
     "welcoming. You are patient with children, kind to animals and loyal in love. When others "
     "panic, your calm voice and practical sense put everyone back on firm footing.",
     "Once you have dug in your hooves, moving you takes a great deal. You can cling to habits, "
     "opinions and old furniture long after they have stopped serving you, and a surprise change "
     "of plan may sour your whole day. Comfort is dear to you, sometimes a little too dear, so "
     "money and second helpings can slip away faster than you intended. Try saying yes to one "
     "unfamiliar thing each week.",
     "6", "Green", "Friday", "Capricorn && Virgo",
     "Florence Nightingale, Sigmund Freud, Salvador Dali, Audrey Hepburn, Harry S. Truman",
     "Emerald", "Fixed", "Cultural Trips\r\nStylish and Happening Spots",
     "Taurus travelers like to arrive, unpack fully and settle in. They choose one good base over "
     "five hurried stops, and they judge a place by its bread, its wine and the softness of its "
     "pillows. Cultural trips appeal to their Venus-ruled love of beauty, and they happily spend "
     "long afternoons in galleries, concert halls and old market towns. Fashionable, lively places "
     "please them as well, provided the chairs are comfortable and the menu is worth the price. "
     "Early flights and cramped buses try their patience more than anything else."},
    {"Gemini", "Air", "Mercury",
     "Your mind moves like quicksilver, and Mercury, your ruler, keeps it supplied with fresh "
     "questions. You can chat with a taxi driver, a professor and a shy teenager in the same hour "
     "and leave each of them feeling understood. As an Air sign you live in the world of ideas, "
     "words and connections, and you are often the one who introduces two people who end up "
     "lifelong friends. The twins of your symbol show that you see both sides of a matter, which "
     "makes you fair in argument and quick to laugh at yourself. Being mutable, you adapt to new "
     "situations with ease, picking up slang, recipes and card games wherever you go. Boredom is "
     "your only real enemy, and you beat it with curiosity, humor and a well-thumbed notebook.",
     "Because so much interests you, it is hard for you to stay with one thing. Plans change on a "
     "whim, messages go unanswered while you chase the next idea, and people may wonder which twin "
     "they will meet today. You can talk your way out of almost anything, including commitments "
     "you meant to keep. Nervous energy sometimes leaves you restless and short of sleep. Gossip "
     "tempts you, less out of malice than out of sheer curiosity. A little follow-through goes a "
     "long way: finish the book before you open the next one, and others will trust you more.",
     "5", "Yellow", "Wednesday", "Aquarius && Libra",
     "John F. Kennedy, Marilyn Monroe, Bob Dylan, Anne Frank, Walt Whitman", "Agate", "Mutable",
     "Cultural Trips\r\nTrendy and Unknown Locations",
     "Given the choice, Geminis would rather see four towns in a week than one town in a month. "
     "They collect places the way other people collect stamps, and their favorite souvenir is a "
     "conversation, so they sit at the bar, join the walking tour and swap tips with strangers on "
     "the night train. Cultural trips keep their Mercury-quick minds busy with museums, bookshops "
     "and street theater. Trendy and unknown locations are better still: a neighborhood that "
     "opened its first coffee bar last spring, or an island that no guidebook has covered yet. "
     "They set out with a phone full of maps, two phrasebooks and a plan that changes every "
     "morning over breakfast."},
    {"Cancer", "Water", "The Moon",
     "You care for people in a way they remember for years. The Moon rules your sign, and like the "
     "tides it governs, your feelings run deep and return faithfully to those you love. You notice "
     "when a friend is quieter than usual, and you are the first to bring soup, a blanket or "
     "simply a patient ear. As a Water sign you read moods with uncanny accuracy, and as a "
     "cardinal sign you do not just feel things but act on them. Your home is your shell, and you "
     "make it a place where guests kick off their shoes and stay far longer than planned. You keep "
     "family stories alive, remember birthdays without a calendar and treasure old photographs. "
     "Beneath your soft-spoken manner lies real tenacity: once the crab has closed its claw around "
     "a cause or a person worth protecting, it does not let go. Loyalty, tenderness and a fine "
     "memory are your gifts.",
     "Your feelings are strong, and they can shift with the phases of your ruling Moon. A careless "
     "word may hurt you for days, yet you might not say so, retreating into your shell and "
     "expecting others to guess what went wrong. You hold on to the past tightly, old grudges "
     "included. Worry is a familiar companion, especially about those you love, and it can make "
     "you cautious or even a little clingy. Sometimes you care for everyone except yourself. "
     "Speaking up early, kindly and plainly will spare you much silent hurt and let the people who "
     "want to help you actually do so.",
     "2", "Silver", "Monday", "Pisces && Scorpio",
     "Frida Kahlo, Helen Keller, Franz Kafka, Nikola Tesla, Tom Hanks", "Pearl", "Cardinal",
     "Patriotic Trips\r\nBoating Trips",
     "Wherever they go, Cancer people like to feel at home, so they often return to the same "
     "harbor town or book the cottage they loved last year all over again. Patriotic trips mean a "
     "lot to them, from battlefields and national monuments to the village where their "
     "great-grandparents were born. Their Water element draws them to the sea, and boating trips, "
     "whether on a sailboat, a canal barge or a lake ferry, bring them real peace. They pack "
     "snacks for everyone and have mailed their postcards home before the first day is over."},
    {"Leo", "Fire", "The Sun",
     "You were born to shine, and the Sun, your ruler, makes sure you do. People feel warmer "
     "simply by standing near you, because your generosity is real: you pick up the bill, praise a "
     "friend's work in public and remember to thank the waiter by name. As a Fire sign you bring "
     "spark and drive to everything you touch, and as a fixed sign you keep that flame burning "
     "steadily rather than letting it flare and die. The lion is your symbol, and you share its "
     "courage and its protective streak; no one dares to bully those under your care. You have a "
     "natural sense of theater, so birthdays, dinners and even ordinary Tuesdays turn into "
     "occasions when you are involved. Your loyalty is wholehearted and your sense of honor runs "
     "deep. You lead without being asked, and people follow gladly because you lead with a big "
     "heart and a bigger smile. Creative work suits you well, whether on stage, in a studio or at "
     "the head of a team, and your confidence inspires others to believe in themselves.",
     "Your pride is the other side of your warmth. When praise dries up or someone overlooks your "
     "efforts, you may sulk in royal silence or roar louder than the situation calls for. You like "
     "to be at the center, and sometimes you forget to share the stage, talking over quieter "
     "friends or steering every outing toward your own plans. Because you are a fixed sign, "
     "admitting a mistake can feel like losing a crown. Money slips through your fingers when you "
     "want to impress. Remember that the people who love you do not need a show; a simple apology "
     "or an honest question will win you more respect than any grand gesture ever could.",
     "8 && 9", "Gold", "Sunday", "Aries && Sagittarius",
     "Napoleon Bonaparte, Herman Melville, Neil Armstrong, Alfred Hitchcock, Madonna, Roger "
     "Federer",
     "Ruby", "Fixed", "Luxurious Trips\r\nStylish and Happening Spots",
     "For Leos, a vacation should feel like a premiere. Luxurious trips are their natural habitat: "
     "a suite with a view, a monogrammed spa robe and a concierge who knows their names by the "
     "first evening. Abroad they are generous hosts who treat the whole group to champagne and "
     "insist on the best table, because sharing the glamour is half the fun.\r\n\r\nStylish and "
     "happening spots draw them too, from rooftop bars to opening nights and the busiest beach "
     "club in town. They dress up for dinner, take a great many photos and come home with a "
     "suitcase full of sparkling stories to tell."},
    {"Virgo", "Earth", "Mercury",
     "You notice what others miss: the typo, the loose button, the friend who needs help but will "
     "not ask. Mercury gives you a sharp, analytical mind, and as an Earth sign you put it to "
     "practical use, turning chaos into order with lists and a calm hand. You are modest about "
     "your skills, yet people rely on you for precise work and sound advice. As a mutable sign you "
     "adjust readily, and your kindness shows in useful acts rather than speeches. The maiden of "
     "your symbol stands for care and integrity, and you have plenty of both.",
     "Your high standards can turn into harsh judgment, most often of yourself. You may fuss over "
     "details no one else sees, redo work that was already good and worry about what might go "
     "wrong. Criticism slips out when you only meant to help. Not every flaw is yours to fix. "
     "Learn to call something finished, and allow yourself a little mess now and then.",
     "3 && 5", "Blue", "Wednesday", "Capricorn && Taurus",
     "Johann Wolfgang von Goethe, Leo Tolstoy, Agatha Christie, Mother Teresa, Freddie Mercury",
     "Sapphire", "Mutable", "Cultural Trips\r\nEcological Tours",
     "Long before departure day, Virgos have read up on the history, checked the opening hours, "
     "packed a small first-aid kit and labeled every charging cable. Cultural trips satisfy their "
     "Mercury-ruled hunger for knowledge; they are the visitors who read every panel in the museum "
     "and stay behind to ask the guide a thoughtful question. Ecological tours suit them even "
     "better: counting birds in a wetland reserve, learning how a village runs on solar power or "
     "helping to replant a stretch of coastal forest. They like clean, simple lodgings, local food "
     "prepared with care and an itinerary with some breathing room. Litter on a hiking trail "
     "upsets them, and they often pick it up themselves."},
    {"Libra", "Air", "Venus",
     "You bring grace and balance wherever you go. Venus, your ruler, gives you a love of beauty "
     "and harmony, and the scales of your symbol show your deep sense of fairness. As an Air sign "
     "you think clearly and talk easily, and you have a gift for seeing what each side of a "
     "quarrel really wants. People call you when they need a peacemaker, a second opinion or "
     "simply someone who makes them feel welcome. Being cardinal, you take the first step toward "
     "reconciliation, introducing strangers and smoothing tense moments with tact. Your sense of "
     "style is effortless, your manners are warm and your company is a pleasure. Partnerships "
     "matter to you, and you work hard to keep them fair and kind.",
     "Weighing every option can leave you stuck in the middle, unable to choose a restaurant, let "
     "alone a job. You dislike conflict so much that you may agree to things you do not want and "
     "then feel quietly resentful. Pleasing everyone is impossible, and trying wears you out. "
     "Trust your own judgment, and remember that a fair no is kinder than an unwilling yes.",
     "6 && 9", "Blue", "Friday", "Aquarius && Gemini",
     "Mahatma Gandhi, Oscar Wilde, John Lennon, Eleanor Roosevelt, Serena Williams", "Opal",
     "Cardinal", "Beach Vacations\r\nShopping Trips",
     "Nothing restores the balance of Libra people like a beach vacation done well: soft white "
     "sand, a striped umbrella, a good novel and a cold drink brought by someone with a friendly "
     "smile. Evenings belong to a candlelit table within sound of the waves. They enjoy company "
     "and seldom travel alone, and they often plan the trip with a partner so that both get what "
     "they want. Shopping trips come a close second, because Venus gives them an eye for fabrics, "
     "ceramics and well-cut clothes; they love bargaining politely in a souk or browsing small "
     "boutiques in an old quarter. They choose hotels for their design as much as for their "
     "location, and they notice the flowers in the lobby. Harsh lighting, rude staff or a crooked "
     "picture frame in the room can spoil an otherwise perfect stay."},
    {"Scorpio", "Water", "Pluto and Mars",
     "You feel everything at full strength and you never do things by halves. Ruled by Pluto and "
     "Mars, you combine deep insight with fierce determination, and when you set your mind on a "
     "goal, you reach it. As a Water sign you sense what lies beneath the surface, so people find "
     "it hard to hide the truth from you, and they often confide secrets they have told no one "
     "else. You keep those secrets faithfully. Being fixed, you stay loyal through storms that "
     "would scatter lighter friendships. Like the scorpion of your symbol, you turn fearless when "
     "someone you love is threatened. You are resourceful in a crisis, magnetic in company and "
     "capable of remarkable renewal after loss.",
     "Your intensity can tip into suspicion. You may test people to see whether they deserve your "
     "trust, and a single betrayal can turn into a grudge that lasts for years. Because you guard "
     "your own feelings closely, others sometimes find you hard to read or even a little "
     "intimidating. Jealousy and the wish to control outcomes can creep into close relationships. "
     "You rarely forget a slight. Letting people in a little sooner, and forgiving a little "
     "faster, will bring you the closeness you secretly want.",
     "2 && 4", "Burgundy && Black", "Tuesday", "Cancer && Pisces",
     "Marie Curie, Pablo Picasso, Theodore Roosevelt, Grace Kelly, Diego Maradona", "Topaz",
     "Fixed", "Adventure Trips\r\nExotic Vacations\r\nEcological Tours",
     "Postcard views leave Scorpios cold; they head for whatever is hidden. Adventure trips thrill "
     "them most when there is something to uncover: guided snorkeling in a clear cenote, a wreck "
     "dive for the certified divers among them, a night hike with a ranger. Exotic vacations "
     "attract them too, such as a spice market in Zanzibar, a hilltop temple in Laos or a hot "
     "spring at the end of a long mountain road. Ecological tours draw them with the mystery of "
     "rainforests and coral reefs. They prefer a private guide to a crowded coach, ask locals "
     "about legends and ghost stories, and come home with secrets they share with very few."},
    {"Sagittarius", "Fire", "Jupiter",
     "You are an optimist with a traveler's soul. Jupiter, the largest planet and your ruler, "
     "gives you a generous spirit and a big appetite for life, learning and laughter. As a Fire "
     "sign you burn brightly, and as a mutable sign you can change direction the moment something "
     "more interesting comes into view. The archer of your symbol aims arrows at distant targets, "
     "and you, too, are always looking toward the horizon, whether that means a new country, a new "
     "language or a new philosophy. You are honest, often delightfully so, and your humor can lift "
     "a gloomy room in seconds. Friends love your openness, your faith in people and the way you "
     "turn ordinary errands into small adventures. You learn from everyone you meet and share what "
     "you know without showing off. Freedom matters to you, and you gladly grant the same freedom "
     "to others.",
     "Your honesty can land like an arrow in the wrong place. You say what you think, sometimes "
     "without asking whether anyone wanted to hear it. Routine bores you, so promises, bills and "
     "deadlines may slide while you chase the next big thing. You can also overestimate how much "
     "fits into a day. A bit of tact and a working calendar would serve you well.",
     "5 && 7", "Purple", "Thursday", "Aries && Leo",
     "Mark Twain, Winston Churchill, Walt Disney, Jane Austen, Frank Sinatra, Bruce Lee, Emily "
     "Dickinson",
     "Turquoise", "Mutable",
     "Mountain Adventure Trips\r\nDeep Sea Fishing\r\nCross Country Backpack Trips",
     "To Sagittarians, the whole planet is one big backyard. Mountain adventure trips call to them "
     "first, with steep trails, thin air and a summit hut where strangers trade stories over hot "
     "soup. Deep-sea fishing brings out their Jupiter-sized optimism, since hours of waiting on a "
     "rolling deck never shake their certainty that the big one is about to bite. Cross-country "
     "backpack trips may be their greatest love: a map, a sleeping bag, no fixed return date and "
     "the freedom to move on whenever the road ahead looks promising. Luxury means little to them, "
     "and they sleep happily in hostels, hammocks or a farmer's barn. They learn a few words of "
     "every language, eat whatever the locals eat and stay in touch with the friends they made "
     "along the way."},
    {"Capricorn", "Earth", "Saturn",
     "You climb steadily toward what you want, like the goat of your symbol picking its way up a "
     "cliff one sure step at a time. Saturn, your ruler, gives you discipline, patience and a "
     "strong sense of responsibility, and as an Earth sign you are practical and grounded. Being "
     "cardinal, you take charge when a job needs doing and you see it through to the end. People "
     "trust you with money, plans and promises because you keep all three. Your humor is dry and "
     "often surprising, and you tend to grow more relaxed and playful with the years. You respect "
     "tradition and value the lessons of those who came before you. Hard work does not frighten "
     "you, and your achievements rest on solid foundations that last.",
     "Duty can crowd out delight in your life. You may work long past the point of sense, measure "
     "your worth by results and look down on those who move more slowly. Because Saturn makes you "
     "cautious, you sometimes turn down good chances simply because they are new. Showing your "
     "feelings does not come easily, so others may think you cold when you are only reserved. "
     "Pessimism creeps in when things go badly. Schedule rest as seriously as you schedule "
     "meetings, and let people see the warm heart behind your careful manner.",
     "8 && 2", "Brown", "Saturday", "Taurus && Virgo",
     "Isaac Newton, Louis Pasteur, Rudyard Kipling, Elvis Presley, Muhammad Ali, David Bowie, "
     "Tiger Woods",
     "Garnet", "Cardinal", "Educational Trips\r\nLuxurious Trips\r\nPopular Tourist Locations",
     "Capricorn travelers like a trip with a purpose. Educational trips suit their Saturn-ruled "
     "Earth nature: a summer course in architecture, a guided tour of ancient ruins or a week "
     "learning how cheese is made in the Alps. They also appreciate luxurious trips and see fine "
     "hotels and first-class seats as a reward honestly earned. Popular tourist locations do not "
     "put them off, because they value the classics and want to see the famous cathedral or tower "
     "for themselves. They plan carefully, book well ahead and keep every receipt. Few people get "
     "as much out of a day of sightseeing as they do."},
    {"Aquarius", "Air", "Uranus and Saturn",
     "You think ahead of your time and you are not afraid to be different. Uranus, one of your two "
     "rulers, brings sudden insight and a love of invention, while Saturn, the other, gives you "
     "the staying power to turn bright ideas into real change. Your Air element keeps you in the "
     "realm of thought, and you are happiest discussing the future, science or how society could "
     "work better. The water bearer of your symbol pours out knowledge and help for everyone, and "
     "you treat friends, neighbors and strangers with the same open respect. Being fixed, you "
     "stand firm on your principles. You are original, tolerant and loyal to causes bigger than "
     "yourself, and you have a knack for bringing unusual, talented people together into lively "
     "teams.",
     "Your independence can make you seem distant. You care about humanity as a whole, yet you "
     "sometimes find it awkward to deal with one upset person in front of you, and you may retreat "
     "into theory when a hug is what is needed. Being a fixed sign, you can defend your opinions "
     "with stubborn certainty, even while claiming to be open-minded. You enjoy shocking people a "
     "little, and your wish to be unusual can turn into contrariness for its own sake. Rules that "
     "seem pointless provoke you to rebel, even when they protect others. Try to let feelings "
     "count as much as ideas, and you will find that people follow your vision more readily.",
     "1 && 7", "Violet", "Wednesday", "Gemini && Libra",
     "Wolfgang Amadeus Mozart, Charles Darwin, Abraham Lincoln, Virginia Woolf, Bob Marley",
     "Amethyst", "Fixed", "Ecological Trips\r\nSporting Trips",
     "When Aquarians travel, the journey has to mean something. Ecological trips fit their "
     "forward-thinking Air nature: volunteering at a turtle sanctuary, visiting a car-free island "
     "or staying at an eco-lodge powered by the wind. They are keen on sporting trips too, though "
     "often unusual ones, such as kite surfing, a cycling race across a desert or a tournament in "
     "a sport few people have heard of. They take the train rather than a plane when they can, "
     "carry their own water bottle, cup and cutlery, and make friends across every border. A "
     "quirky museum of inventions delights them far more than yet another famous palace."},
    {"Pisces", "Water", "Neptune and Jupiter",
     "You feel the world through your skin, and your compassion runs as deep as the sea. Neptune "
     "and Jupiter, your two rulers, bless you with imagination, faith and a generous heart. As a "
     "Water sign you sense moods and hidden needs, often before a friend has found the words. The "
     "two fish of your symbol swim in opposite directions, and you too can hold dreams and reality "
     "together, which makes you an artist at heart, whether you paint, write, play music or simply "
     "tell a wonderful bedtime story. Being mutable, you flow around obstacles instead of "
     "battering them. People trust you with their sorrows because you never judge. Kindness, "
     "intuition and a quiet spiritual depth are your great strengths.",
     "Your soft heart can lead you to take on other people's troubles until you drown in them. You "
     "may escape into daydreams when bills, deadlines or hard talks arrive, and you find it "
     "difficult to say no. Boundaries blur, and you can end up feeling used. Sometimes you see "
     "people as you wish them to be. Keep one foot on dry land, set clear limits, and let others "
     "carry their own share.",
     "2 && 6", "Sea green", "Friday", "Cancer && Scorpio",
     "Michelangelo, Albert Einstein, Victor Hugo, Elizabeth Taylor, Steve Jobs", "Aquamarine",
     "Mutable", "Mountain trips\r\nWater Sports",
     "Pisceans follow their mood rather than a map. Mountain trips appeal to their dreamy side, "
     "with misty valleys, quiet chapels and lakes that mirror the peaks. True to their Water "
     "element, though, they are most at home in the water itself, and water sports such as "
     "snorkeling, surfing or paddling a kayak along the coast bring them pure joy. They love music "
     "festivals, red sunsets and old fishing harbors, and they often come home with sketches "
     "instead of photos."},
}};

std::optional<int> findSignRow(std::string_view name) {
    for (int r = 0; r < static_cast<int>(SignTable.size()); ++r) {
        if (SignTable[r].SignName == name)
            return r;
    }
    return std::nullopt;
}

} // namespace quenlow
