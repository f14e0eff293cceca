/*
 * Holds the twelve sign profiles in zodiac order, from Aries at row 0 to Pisces at row 11, and
 * finds a row by its sign name. Most texts are wrapped in QUENLOW_TRANSLATE_NOOP under the
 * "SignTable" context, while the lucky numbers and famous persons are plain literals. Fields with
 * several values join them with " && ", or in KindOfTravel with "\r\n" line breaks, and one travel
 * profile uses "\r\n\r\n" as a paragraph break. applySignProfile in Reading.cpp calls findSignRow
 * and copies the whole matching row into a reading, so the English SignName is the key that links
 * the two files.
 */
#include "engine/SignTable.h"

#include "engine/Translatable.h"

namespace quenlow {

// Fields: SignName, Element, RulingPlanet, PositiveTraits, NegativeTraits, LuckyNumber,
// LuckyColor, LuckyDay, Compatibility, FamousPersons, BirthStone, Quality, KindOfTravel,
// TravelProfile.
const std::array<SignProfile, 12> SignTable = {{
    {QUENLOW_TRANSLATE_NOOP("SignTable", "Aries"), QUENLOW_TRANSLATE_NOOP("SignTable", "Fire"),
     QUENLOW_TRANSLATE_NOOP("SignTable", "Mars"),
     QUENLOW_TRANSLATE_NOOP(
         "SignTable",
         "You act while others are still talking it over. Mars, your ruler, gives you the nerve "
         "to speak up when the room goes quiet, to make the phone call everyone else is dreading, "
         "and to ask for the job you want before it is posted. Your symbol, the ram, lowers its "
         "head and charges; so do you. Fire keeps you quick and warm, and as a cardinal sign you "
         "are a starter: the book club, the pickup basketball game, and the family reunion often "
         "exist because you proposed them. You are honest to the point of bluntness, and people "
         "come to value it: with you, they never have to guess. A setback costs you an evening, "
         "not a month. You cheer for the underdog, and you love a first: the first climb of the "
         "season, the first swim of the year, and the first taste of a dish you cannot pronounce."),
     QUENLOW_TRANSLATE_NOOP(
         "SignTable",
         "Your speed is a gift, but it can leave people standing on the platform. You sometimes "
         "decide before you have heard the whole story, and your temper flares fast. It cools "
         "just as fast, and you have forgotten the quarrel long before the other person has. "
         "Patience is not your natural setting: a long line, a slow elevator, or a drawn-out "
         "explanation tests you more than any mountain pass. You start three projects and finish "
         "one, and the dull middle part tends to land on someone else's desk. Because Mars wants "
         "you to win, a friendly card game can end with you keeping score on a napkin after "
         "everyone else has stopped counting."),
     "9", QUENLOW_TRANSLATE_NOOP("SignTable", "Red"),
     QUENLOW_TRANSLATE_NOOP("SignTable", "Tuesday"),
     QUENLOW_TRANSLATE_NOOP("SignTable", "Leo && Sagittarius"),
     "Vincent van Gogh, Charlie Chaplin, Thomas Jefferson, Maya Angelou, Elton John",
     QUENLOW_TRANSLATE_NOOP("SignTable", "Diamond"),
     QUENLOW_TRANSLATE_NOOP("SignTable", "Cardinal"),
     QUENLOW_TRANSLATE_NOOP("SignTable", "Adventure Trips\r\nSafari Trips"),
     QUENLOW_TRANSLATE_NOOP(
         "SignTable",
         "An hour on a beach chair is plenty for people born under Aries; after that they want "
         "their pulse to rise. They go looking for a zip line over a canyon, a bungee jump from a "
         "bridge, or a guided glacier hike in crampons. Their favorite trip of all may be a week "
         "in the African bush, where hours of bumping along a dirt track in an open safari "
         "vehicle feel like nothing once a lion strolls past. They pack light and are first in "
         "line for anything that comes with a helmet. Delays annoy them, but a detour with a "
         "story attached wins them over.")},
    {QUENLOW_TRANSLATE_NOOP("SignTable", "Taurus"), QUENLOW_TRANSLATE_NOOP("SignTable", "Earth"),
     QUENLOW_TRANSLATE_NOOP("SignTable", "Venus"),
     QUENLOW_TRANSLATE_NOOP(
         "SignTable",
         "You hold steady when others sway, and people lean on you for it. With Venus as your "
         "ruler and Earth as your element, you have an uncommon talent: enjoying life without "
         "hurrying it. Bread still warm from the oven, a well-cut wool coat, a garden coming into "
         "bloom in its own time: you notice these things and take them seriously. Once you give "
         "your word, it holds; friends stopped asking you to put things in writing years ago. "
         "Your fixed quality shows in the way you finish what you start, long after the "
         "enthusiasts have wandered off. Your eye for beauty is sure, so your home feels "
         "welcoming, with good chairs and something simmering on the stove. Children and animals "
         "trust you on sight, and in love you stay. When others panic, you make coffee, then a "
         "plan, and the room settles down."),
     QUENLOW_TRANSLATE_NOOP(
         "SignTable",
         "Once you have made up your mind, moving you takes a crane. You can cling to habits, "
         "opinions, and old furniture long after they have stopped serving you, and a surprise "
         "change of plan may sour your whole day. Comfort is dear to you, sometimes too dear, so "
         "money and second helpings go faster than you meant them to. Friends have learned to "
         "bring up new ideas early, slowly, and ideally over dinner."),
     "6", QUENLOW_TRANSLATE_NOOP("SignTable", "Green"),
     QUENLOW_TRANSLATE_NOOP("SignTable", "Friday"),
     QUENLOW_TRANSLATE_NOOP("SignTable", "Capricorn && Virgo"),
     "Florence Nightingale, Sigmund Freud, Salvador Dalí, Audrey Hepburn, Harry S. Truman",
     QUENLOW_TRANSLATE_NOOP("SignTable", "Emerald"), QUENLOW_TRANSLATE_NOOP("SignTable", "Fixed"),
     QUENLOW_TRANSLATE_NOOP("SignTable", "Cultural Trips\r\nStylish and Happening Spots"),
     QUENLOW_TRANSLATE_NOOP(
         "SignTable",
         "Taurus travelers like to arrive, unpack fully, and stay put. They choose one good base "
         "over five hurried stops, and they judge a place by its bread, its coffee, and the "
         "weight of its sheets. Cultural trips suit their Venus-ruled eye: long afternoons in a "
         "gallery, a chamber concert in a painted hall, and a slow morning in an old market town. "
         "Fashionable, lively spots please them too, as long as the chairs are comfortable and "
         "the cooking justifies the prices. Early flights and cramped buses are the parts of "
         "travel they would gladly skip.")},
    {QUENLOW_TRANSLATE_NOOP("SignTable", "Gemini"), QUENLOW_TRANSLATE_NOOP("SignTable", "Air"),
     QUENLOW_TRANSLATE_NOOP("SignTable", "Mercury"),
     QUENLOW_TRANSLATE_NOOP(
         "SignTable",
         "You are usually a step ahead of the conversation, and Mercury, the messenger of the "
         "gods, keeps your mind supplied with fresh questions. In one afternoon you can chat with "
         "a taxi driver, a retired professor, and a shy teenager and leave each of them feeling "
         "understood. Your element is Air, so you live on ideas, words, and connections; you are "
         "often the one who introduces two strangers who later go into business together or get "
         "married. Twins are your symbol, and they suit a mind that sees both sides of a "
         "question; that double view makes you fair in an argument and ready to laugh at "
         "yourself. A mutable sign, you pick up slang, recipes, and card games wherever you go. "
         "Boredom is the one thing you cannot stand, and you fight it with curiosity, wit, and a "
         "notebook whose pages are all half full."),
     QUENLOW_TRANSLATE_NOOP(
         "SignTable",
         "Because so much interests you, staying with one thing is hard. Plans change on a whim, "
         "messages go unanswered while you chase the next idea, and people may wonder which twin "
         "they will meet today. You can talk your way out of almost anything, including "
         "commitments you meant to keep. Nervous energy leaves you restless and short of sleep, "
         "with a phone lighting up the nightstand at two in the morning. Gossip tempts you, less "
         "out of malice than out of curiosity. Somewhere in your home there is a stack of books, "
         "each one abandoned at chapter three."),
     "5", QUENLOW_TRANSLATE_NOOP("SignTable", "Yellow"),
     QUENLOW_TRANSLATE_NOOP("SignTable", "Wednesday"),
     QUENLOW_TRANSLATE_NOOP("SignTable", "Aquarius && Libra"),
     "John F. Kennedy, Marilyn Monroe, Bob Dylan, Anne Frank, Walt Whitman",
     QUENLOW_TRANSLATE_NOOP("SignTable", "Agate"), QUENLOW_TRANSLATE_NOOP("SignTable", "Mutable"),
     QUENLOW_TRANSLATE_NOOP("SignTable", "Cultural Trips\r\nTrendy and Unknown Locations"),
     QUENLOW_TRANSLATE_NOOP(
         "SignTable",
         "Given the choice, Geminis would rather see four towns in a week than one town in a "
         "month. Their favorite souvenir is a conversation, so they trade tips with strangers in "
         "the bar car of the night train and step off with three new contacts in their phone. "
         "Cultural trips keep their quick minds busy with museums, bookstores, and street "
         "theater. Trendy and little-known places are better still: a neighborhood whose first "
         "coffee bar opened last spring, a weekend market where most of the shoppers are locals, "
         "and a small town two stops past the famous one. They set out with a phone full of maps, "
         "two phrasebooks, and a plan that changes every morning over breakfast.")},
    {QUENLOW_TRANSLATE_NOOP("SignTable", "Cancer"), QUENLOW_TRANSLATE_NOOP("SignTable", "Water"),
     QUENLOW_TRANSLATE_NOOP("SignTable", "The Moon"),
     QUENLOW_TRANSLATE_NOOP(
         "SignTable",
         "You care for people in a way they remember for years. Your feelings move like the tides "
         "your ruling Moon commands, swelling and ebbing but always coming back to those closest "
         "to you. You notice when a friend has gone quiet, and you are the first to arrive with "
         "soup, a blanket, or an hour of unhurried listening. Water, your element, lets you read "
         "a room before anyone has said a word; cardinal, your quality, means you do not stop at "
         "sympathy but pick up the phone, drive over, and fix what can be fixed. Your home is "
         "your shell, and guests kick off their shoes there and stay far longer than they "
         "planned. You keep the family stories and remember birthdays without a calendar. Under "
         "the soft voice there is real tenacity: once you have taken hold of a cause or a person "
         "worth protecting, you keep a crab's grip on it. Years later, the people you sheltered "
         "still call you before anyone else when there is good news."),
     QUENLOW_TRANSLATE_NOOP(
         "SignTable",
         "Your moods can wax and wane like the Moon that rules you, and a careless word may hurt "
         "you for days. Often you do not say so. Instead you retreat into your shell and wait for "
         "others to guess what went wrong, which they rarely manage. You hold on to the past "
         "tightly, old hurts included. Worry comes easily, above all about the people you love, "
         "and it can make you cautious or a little clingy. You look after everyone except "
         "yourself: at the family dinner, you have cooked for twelve and are the last to sit "
         "down, in front of a plate that has gone cold."),
     "2", QUENLOW_TRANSLATE_NOOP("SignTable", "Silver"),
     QUENLOW_TRANSLATE_NOOP("SignTable", "Monday"),
     QUENLOW_TRANSLATE_NOOP("SignTable", "Pisces && Scorpio"),
     "Frida Kahlo, Helen Keller, Franz Kafka, Nikola Tesla, Tom Hanks",
     QUENLOW_TRANSLATE_NOOP("SignTable", "Pearl"), QUENLOW_TRANSLATE_NOOP("SignTable", "Cardinal"),
     QUENLOW_TRANSLATE_NOOP("SignTable", "Patriotic Trips\r\nBoating Trips"),
     QUENLOW_TRANSLATE_NOOP(
         "SignTable",
         "Cancer people like to feel at home even on the road, so they return to a harbor town "
         "they already love or book last year's cottage all over again. Patriotic trips mean a "
         "great deal to them, from battlefields and national monuments to the county where their "
         "great-grandparents settled. Their Water element draws them to the shore, and boating "
         "trips, whether on a sailboat, a canal barge, or a lake ferry, bring them a calm they "
         "rarely find on land. They pack snacks for everyone and have mailed their postcards home "
         "before the first day is over.")},
    {QUENLOW_TRANSLATE_NOOP("SignTable", "Leo"), QUENLOW_TRANSLATE_NOOP("SignTable", "Fire"),
     QUENLOW_TRANSLATE_NOOP("SignTable", "The Sun"),
     QUENLOW_TRANSLATE_NOOP(
         "SignTable",
         "You warm a room the moment you walk in, and the Sun, your sign's ruler, seems to have "
         "made you that way on purpose. Your generosity is real: you pick up the check, praise a "
         "friend's work in public, and know the doorman's name by the second day. Fire gives you "
         "spark and drive, and because you are a fixed sign, that fire burns steadily instead of "
         "flaring and dying. You share the courage and the protective streak of the lion, your "
         "symbol; no one bullies the people under your care. You have a natural sense of theater, "
         "so a birthday, a dinner, or an ordinary Tuesday turns into an occasion once you are "
         "involved. You give your friends your whole loyalty, and you keep your word even when "
         "keeping it costs you. You lead without being asked, and people follow gladly, because "
         "you fight for your team as hard as for yourself. Creative work suits you, on a stage, "
         "in a studio, or at the head of a company, and your confidence spreads: people around "
         "you start to believe in themselves."),
     QUENLOW_TRANSLATE_NOOP(
         "SignTable",
         "Your pride is the other side of your warmth. When praise dries up or someone overlooks "
         "your efforts, you may sulk in royal silence or roar louder than the moment calls for. "
         "You like to be at the center, and now and then you forget to share the stage, talking "
         "over quieter friends or steering every outing toward your own plans. Admitting a "
         "mistake is hard for any fixed sign, and for you it can feel like handing over a crown. "
         "You spend freely when you want to impress, on rounds of drinks and lavish gifts. The "
         "people who love you never asked for the show, and they tend to remember the quiet "
         "evenings with you longer than the grand ones."),
     "8 && 9", QUENLOW_TRANSLATE_NOOP("SignTable", "Gold"),
     QUENLOW_TRANSLATE_NOOP("SignTable", "Sunday"),
     QUENLOW_TRANSLATE_NOOP("SignTable", "Aries && Sagittarius"),
     "Napoleon Bonaparte, Herman Melville, Neil Armstrong, Alfred Hitchcock, Madonna, Roger "
     "Federer",
     QUENLOW_TRANSLATE_NOOP("SignTable", "Ruby"), QUENLOW_TRANSLATE_NOOP("SignTable", "Fixed"),
     QUENLOW_TRANSLATE_NOOP("SignTable", "Luxurious Trips\r\nStylish and Happening Spots"),
     QUENLOW_TRANSLATE_NOOP(
         "SignTable",
         "For Leos, a vacation should feel like a premiere. A luxurious trip is what they dream "
         "of: a suite with a view, a spa robe with their initials on it, and a concierge who "
         "remembers how they take their coffee. Abroad they are generous hosts who treat the "
         "whole group to champagne and insist on the best table, because glamour is no fun unless "
         "it is shared.\r\n\r\nStylish and happening spots draw them too: rooftop bars, opening "
         "nights, and the liveliest beach club in town. They dress up for dinner, take a great "
         "many photos, and come home with stories, most of them improved in the telling.")},
    {QUENLOW_TRANSLATE_NOOP("SignTable", "Virgo"), QUENLOW_TRANSLATE_NOOP("SignTable", "Earth"),
     QUENLOW_TRANSLATE_NOOP("SignTable", "Mercury"),
     QUENLOW_TRANSLATE_NOOP(
         "SignTable",
         "You spot the typo, the loose button, and the friend who needs help but will not ask. "
         "Mercury gives you a sharp, analytical mind, and Earth puts it to practical use, so you "
         "can bring order to a tangled schedule or a crowded closet with nothing but a list and a "
         "steady pen. You are modest about your skills, yet people bring you the work that has to "
         "be right. You adjust without fuss, as a mutable sign does, and your kindness shows in "
         "useful acts rather than speeches. The maiden of your sign stands for care and "
         "integrity, and you have plenty of both."),
     QUENLOW_TRANSLATE_NOOP(
         "SignTable",
         "Your high standards can turn into harsh judgment, most often of yourself. You may fuss "
         "over details no one else sees and lie awake listing what might go wrong. Criticism "
         "slips out when you only meant to help, and praise, when it comes, makes you uneasy. "
         "Resting feels like slacking. The report you rewrote at midnight was already fine at "
         "six."),
     "3 && 5", QUENLOW_TRANSLATE_NOOP("SignTable", "Blue"),
     QUENLOW_TRANSLATE_NOOP("SignTable", "Wednesday"),
     QUENLOW_TRANSLATE_NOOP("SignTable", "Capricorn && Taurus"),
     "Johann Wolfgang von Goethe, Leo Tolstoy, Agatha Christie, Mother Teresa, Freddie Mercury",
     QUENLOW_TRANSLATE_NOOP("SignTable", "Sapphire"),
     QUENLOW_TRANSLATE_NOOP("SignTable", "Mutable"),
     QUENLOW_TRANSLATE_NOOP("SignTable", "Cultural Trips\r\nEcological Tours"),
     QUENLOW_TRANSLATE_NOOP(
         "SignTable",
         "Long before departure day, Virgos have read up on the history, checked the opening "
         "hours, packed a small first-aid kit, and labeled every charging cable. Cultural trips "
         "feed their Mercury-ruled hunger for knowledge; they are the visitors who read every "
         "panel in the museum and stay behind to ask the guide a thoughtful question. Ecological "
         "tours suit them even better: counting butterflies for a meadow survey, learning how a "
         "mountain village manages its water, or helping a park crew restore a salt marsh. They "
         "like clean, simple rooms, local food prepared with care, and an itinerary with some "
         "breathing room. Litter on a hiking trail upsets them, and more often than not they "
         "carry it out themselves.")},
    {QUENLOW_TRANSLATE_NOOP("SignTable", "Libra"), QUENLOW_TRANSLATE_NOOP("SignTable", "Air"),
     QUENLOW_TRANSLATE_NOOP("SignTable", "Venus"),
     QUENLOW_TRANSLATE_NOOP(
         "SignTable",
         "You have a gift for making things both fair and lovely. Venus rules your sign, which "
         "may be why a badly set table tempts you to fix it, and the scales of your symbol are no "
         "mere decoration: you care about justice more than about winning. You think clearly and "
         "talk easily, as an Air sign should, and you can see what each side of a quarrel wants, "
         "often before they know it. People call you when they need a second opinion or a "
         "go-between. Yet yours is a cardinal sign, so you act on your judgments: you make the "
         "first move toward a reconciliation, invite the new neighbors over, and ease a tense "
         "moment with a well-timed question. Your style looks effortless, and your manners are "
         "warm. Partnerships matter to you, and you work hard to keep them balanced and kind."),
     QUENLOW_TRANSLATE_NOOP(
         "SignTable",
         "Weighing every option can leave you stuck in the middle, unable to choose a paint "
         "color, let alone a job. You dislike conflict so much that you may agree to things you "
         "do not want and then feel quietly resentful for weeks. Trying to please everyone wears "
         "you out, and it rarely pleases anyone. When friends ask where you want to eat, you "
         "answer with a question of your own."),
     "6 && 9", QUENLOW_TRANSLATE_NOOP("SignTable", "Blue"),
     QUENLOW_TRANSLATE_NOOP("SignTable", "Friday"),
     QUENLOW_TRANSLATE_NOOP("SignTable", "Aquarius && Gemini"),
     "Mahatma Gandhi, Oscar Wilde, John Lennon, Eleanor Roosevelt, Serena Williams",
     QUENLOW_TRANSLATE_NOOP("SignTable", "Opal"), QUENLOW_TRANSLATE_NOOP("SignTable", "Cardinal"),
     QUENLOW_TRANSLATE_NOOP("SignTable", "Beach Vacations\r\nShopping Trips"),
     QUENLOW_TRANSLATE_NOOP(
         "SignTable",
         "Nothing restores the balance of Libra people like a beach vacation done well: white "
         "sand, a striped umbrella, a good novel, and a cold drink brought to them with a smile. "
         "Evenings belong to a candlelit table within sound of the waves. They seldom travel "
         "alone and like to plan with a partner, each naming one thing the trip must include. "
         "Shopping trips are nearly as dear to them, since they have an eye for fabrics, "
         "ceramics, and well-cut clothes; they bargain politely in a Jaipur bazaar or spend hours "
         "in the small boutiques of an old quarter, coming home with one fine bowl rather than "
         "ten trinkets. They choose hotels for their design as much as for their location, and "
         "they notice the flowers in the lobby. Harsh lighting, a brusque front desk, or a "
         "crooked picture frame can spoil an otherwise perfect stay.")},
    {QUENLOW_TRANSLATE_NOOP("SignTable", "Scorpio"), QUENLOW_TRANSLATE_NOOP("SignTable", "Water"),
     QUENLOW_TRANSLATE_NOOP("SignTable", "Pluto and Mars"),
     QUENLOW_TRANSLATE_NOOP(
         "SignTable",
         "You feel everything at full strength, and once you commit to a person or a cause, you "
         "commit for good. You have two rulers, and it shows: Pluto lends you the patience to dig "
         "for what is hidden, Mars the drive to act on what you find. Like the deep water of your "
         "element, you are calm on top and busy underneath; people find it hard to hide the truth "
         "from you, and they often tell you things they have told no one else. You keep those "
         "confidences. Your loyalty is the fixed kind: it holds through storms that would scatter "
         "lighter friendships, and when someone you love is threatened, you show the scorpion's "
         "sting. In a crisis you are resourceful, in company magnetic, and after a loss you "
         "rebuild, quietly and thoroughly."),
     QUENLOW_TRANSLATE_NOOP(
         "SignTable",
         "Your intensity can tip into suspicion. You may test people to see whether they deserve "
         "your trust, and a single betrayal can end a friendship overnight. Because you guard "
         "your own feelings closely, others find you hard to read, even a little intimidating. "
         "Jealousy and the wish to control how things turn out can creep into close "
         "relationships, where they do the most harm. You rarely forget a slight; years later you "
         "can still name the date, the place, and exactly what was said."),
     "2 && 4", QUENLOW_TRANSLATE_NOOP("SignTable", "Burgundy && Black"),
     QUENLOW_TRANSLATE_NOOP("SignTable", "Tuesday"),
     QUENLOW_TRANSLATE_NOOP("SignTable", "Cancer && Pisces"),
     "Marie Curie, Pablo Picasso, Theodore Roosevelt, Grace Kelly, Diego Maradona",
     QUENLOW_TRANSLATE_NOOP("SignTable", "Topaz"), QUENLOW_TRANSLATE_NOOP("SignTable", "Fixed"),
     QUENLOW_TRANSLATE_NOOP("SignTable", "Adventure Trips\r\nExotic Vacations\r\nEcological Tours"),
     QUENLOW_TRANSLATE_NOOP(
         "SignTable",
         "Scorpios want the story behind the view. Adventure trips thrill them most when there is "
         "something to uncover: a dive to a sunken wreck, a trek to an abandoned mining town, or "
         "a search for rock art in a desert canyon. Exotic vacations tempt them too: a week among "
         "the spice farms of Zanzibar, a stay in the old Silk Road cities of Uzbekistan, or a few "
         "nights in a Bhutanese valley at the end of a long mountain road. Ecological tours draw "
         "them to rainforests and coral reefs. They prefer a private guide to a crowded tour bus, "
         "ask locals about legends and ghost stories, and share what they learn with very few.")},
    {QUENLOW_TRANSLATE_NOOP("SignTable", "Sagittarius"),
     QUENLOW_TRANSLATE_NOOP("SignTable", "Fire"), QUENLOW_TRANSLATE_NOOP("SignTable", "Jupiter"),
     QUENLOW_TRANSLATE_NOOP(
         "SignTable",
         "You are an optimist, and you were never meant to stay in one place for long. Jupiter, "
         "the largest planet, governs your sign, and everything about you runs large: a generous "
         "spirit and a big appetite for travel, learning, and laughter. Your Fire is the campfire "
         "kind, warm and sociable. Mutable as you are, you can change direction the moment "
         "something more interesting comes into view. Like the archer drawing a bow at a far "
         "target, you aim beyond what you can see, whether that means a new country, a new "
         "language, or a new philosophy. Your candor is often delightful, and your jokes can "
         "rescue a dull dinner party. Friends love your openness, your trust in strangers, and "
         "the way you turn an ordinary errand into a small expedition. You learn from everyone "
         "you meet and pass on what you know without showing off. Freedom matters to you, and you "
         "would never ask a friend to give up theirs."),
     QUENLOW_TRANSLATE_NOOP(
         "SignTable",
         "Your honesty can land like an arrow in the wrong place. You say what you think, "
         "sometimes without asking whether anyone wanted to hear it. Routine bores you, so "
         "promises, bills, and deadlines may slide while a new plan has your attention. You also "
         "believe a day holds more than it does, which is how a quick coffee turns into a long "
         "afternoon and a missed train."),
     "5 && 7", QUENLOW_TRANSLATE_NOOP("SignTable", "Purple"),
     QUENLOW_TRANSLATE_NOOP("SignTable", "Thursday"),
     QUENLOW_TRANSLATE_NOOP("SignTable", "Aries && Leo"),
     "Mark Twain, Winston Churchill, Walt Disney, Jane Austen, Frank Sinatra, Bruce Lee, Emily "
     "Dickinson",
     QUENLOW_TRANSLATE_NOOP("SignTable", "Turquoise"),
     QUENLOW_TRANSLATE_NOOP("SignTable", "Mutable"),
     QUENLOW_TRANSLATE_NOOP(
         "SignTable",
         "Mountain Adventure Trips\r\nDeep Sea Fishing\r\nCross Country Backpack Trips"),
     QUENLOW_TRANSLATE_NOOP(
         "SignTable",
         "Sagittarians cannot look at a map without planning a route across it. Mountain "
         "adventure trips call to them first: a well-marked trail to a high pass, a summit hut "
         "where strangers trade stories over hot soup, and the rest day for acclimatizing that "
         "they grumble about and take anyway. Deep-sea fishing brings out their Jupiter-sized "
         "optimism, since hours on a charter boat's rolling deck never shake their certainty that "
         "the big one is about to bite. Cross-country backpacking trips may be their greatest "
         "love: a rail pass, a sleeping bag, a route sketched in pencil, and the freedom to stay "
         "longer wherever people are friendly. Hostels and campgrounds suit them fine. They learn "
         "a few words of every language, eat whatever the locals eat, and still send holiday "
         "cards to a shepherd from the Pyrenees.")},
    {QUENLOW_TRANSLATE_NOOP("SignTable", "Capricorn"), QUENLOW_TRANSLATE_NOOP("SignTable", "Earth"),
     QUENLOW_TRANSLATE_NOOP("SignTable", "Saturn"),
     QUENLOW_TRANSLATE_NOOP(
         "SignTable",
         "You climb steadily toward what you want, like a mountain goat picking its way up a "
         "cliff one sure step at a time. Your ruling planet, Saturn, stands for time and "
         "structure, and you have a feel for both: you know what a task will take, and you budget "
         "for it. Earth keeps you practical, and your cardinal quality puts you in charge when a "
         "job needs doing; you stay until it is done. People trust you with money, plans, and "
         "promises because you keep all three. Your humor is dry and often catches people off "
         "guard, and you tend to grow more relaxed and playful with the years, as if you had "
         "saved your youth for later. You value tradition and ask the old-timers how things used "
         "to be done. Dull work does not put you off, and what you build tends to be standing "
         "decades later."),
     QUENLOW_TRANSLATE_NOOP(
         "SignTable",
         "Duty can crowd delight out of your life. You may work long past the point of sense, "
         "measure your worth by results, and look down on people who move more slowly. Saturn "
         "makes you cautious, and you sometimes turn down a good chance simply because it is new. "
         "Showing your feelings does not come easily, so others may think you cold when you are "
         "only reserved. Pessimism creeps in when things go badly. Even at a birthday party, part "
         "of your mind stays at the office, going over tomorrow's list and next quarter's "
         "numbers."),
     "8 && 2", QUENLOW_TRANSLATE_NOOP("SignTable", "Brown"),
     QUENLOW_TRANSLATE_NOOP("SignTable", "Saturday"),
     QUENLOW_TRANSLATE_NOOP("SignTable", "Taurus && Virgo"),
     "Isaac Newton, Louis Pasteur, Rudyard Kipling, Elvis Presley, Muhammad Ali, David Bowie, "
     "Tiger Woods",
     QUENLOW_TRANSLATE_NOOP("SignTable", "Garnet"), QUENLOW_TRANSLATE_NOOP("SignTable", "Cardinal"),
     QUENLOW_TRANSLATE_NOOP("SignTable",
                            "Educational Trips\r\nLuxurious Trips\r\nPopular Tourist Locations"),
     QUENLOW_TRANSLATE_NOOP(
         "SignTable",
         "Capricorn travelers like a trip with a purpose. Educational trips come first: a summer "
         "course in architecture, a guided tour of ancient ruins, or a week learning how cheese "
         "is made in an Alpine dairy. They see luxurious trips, with fine hotels and first-class "
         "seats, as a reward they have worked for. Popular tourist locations do not put them off "
         "either, because they respect the classics and want to stand inside the famous cathedral "
         "themselves. They plan carefully, compare prices, and keep every receipt in a labeled "
         "envelope. After a day of sightseeing they have seen more than anyone else in the group "
         "and still know where the car is parked.")},
    {QUENLOW_TRANSLATE_NOOP("SignTable", "Aquarius"), QUENLOW_TRANSLATE_NOOP("SignTable", "Air"),
     QUENLOW_TRANSLATE_NOOP("SignTable", "Uranus and Saturn"),
     QUENLOW_TRANSLATE_NOOP(
         "SignTable",
         "You see where things are heading before most people do, and you say so, even when it "
         "sounds odd at first. Uranus, one of your two rulers, brings sudden insight and a love "
         "of invention, while Saturn, the other, gives you the staying power to turn a bright "
         "idea into real change. An Air sign, you are happiest in the world of thought, talking "
         "about the future, science, or how a town could be run better. Like the water bearer who "
         "pours for everyone, you share knowledge and help freely, and you treat friends, "
         "neighbors, and strangers with the same respect. Your principles are fixed, like your "
         "sign, and no fashion moves them. You are original and tolerant, you serve the community "
         "garden or the school board year after year, and you have a knack for gathering unusual, "
         "talented people around a shared project."),
     QUENLOW_TRANSLATE_NOOP(
         "SignTable",
         "Your independence can make you seem distant. You care about humanity as a whole, yet "
         "one upset person in front of you can leave you at a loss, and you may retreat into "
         "theory when a hug is what is needed. You can defend your opinions with the stubbornness "
         "of a fixed sign, even while describing yourself as open-minded. Rules that seem "
         "pointless provoke you, even when they protect someone. A sudden enthusiasm can pull you "
         "away from a promise you made last week. You also enjoy shocking people a little: "
         "friends have watched you argue for a position at dinner purely because everyone else at "
         "the table agreed with it."),
     "1 && 7", QUENLOW_TRANSLATE_NOOP("SignTable", "Violet"),
     QUENLOW_TRANSLATE_NOOP("SignTable", "Wednesday"),
     QUENLOW_TRANSLATE_NOOP("SignTable", "Gemini && Libra"),
     "Wolfgang Amadeus Mozart, Charles Darwin, Abraham Lincoln, Virginia Woolf, Bob Marley",
     QUENLOW_TRANSLATE_NOOP("SignTable", "Amethyst"), QUENLOW_TRANSLATE_NOOP("SignTable", "Fixed"),
     QUENLOW_TRANSLATE_NOOP("SignTable", "Ecological Trips\r\nSporting Trips"),
     QUENLOW_TRANSLATE_NOOP(
         "SignTable",
         "Aquarians travel to see how things could be done differently. An ecological trip feeds "
         "their forward-looking Air minds: a week measuring sea turtles for researchers, a "
         "bicycle tour of a car-free island, or a stay at an eco-lodge that runs on sun and wind "
         "alone. They are drawn to sporting trips too, often unusual ones: kiteboarding lessons, "
         "a hut-to-hut cross-country ski tour, or a tournament in a sport few people have heard "
         "of. They take the train when they can, carry their own water bottle and travel mug, and "
         "trade addresses with volunteers from half a dozen countries. A quirky museum of "
         "inventions delights them more than another famous palace.")},
    {QUENLOW_TRANSLATE_NOOP("SignTable", "Pisces"), QUENLOW_TRANSLATE_NOOP("SignTable", "Water"),
     QUENLOW_TRANSLATE_NOOP("SignTable", "Neptune and Jupiter"),
     QUENLOW_TRANSLATE_NOOP(
         "SignTable",
         "You feel the world through your skin, and there is room in your compassion for almost "
         "everyone. Neptune lends you imagination, and Jupiter, your other ruler, a generous "
         "faith in people. As a Water sign you absorb whatever surrounds you: you pick up moods "
         "and hidden needs, often before a friend has found the words. Your sign's two fish swim "
         "in opposite directions, and you, too, feel the pull of both dreams and daily life; out "
         "of that tension comes your creative streak, whether you paint, write, play music, or "
         "invent a bedtime story on the spot. Mutable by nature, you flow around obstacles "
         "instead of battering them. People confide their sorrows in you because you never judge, "
         "and they leave lighter than they came."),
     QUENLOW_TRANSLATE_NOOP(
         "SignTable",
         "Your sympathy can lead you to take on other people's troubles until you are carrying "
         "far more than your share. You find it hard to say no, boundaries blur, and you can end "
         "up feeling used. Sometimes you see people as you wish them to be. When bills, "
         "deadlines, or difficult conversations arrive, you may drift into daydreams instead, and "
         "the envelopes pile up unopened on the hall table while you write a song for a friend's "
         "birthday."),
     "2 && 6", QUENLOW_TRANSLATE_NOOP("SignTable", "Sea green"),
     QUENLOW_TRANSLATE_NOOP("SignTable", "Friday"),
     QUENLOW_TRANSLATE_NOOP("SignTable", "Cancer && Scorpio"),
     "Michelangelo, Albert Einstein, Victor Hugo, Elizabeth Taylor, Steve Jobs",
     QUENLOW_TRANSLATE_NOOP("SignTable", "Aquamarine"),
     QUENLOW_TRANSLATE_NOOP("SignTable", "Mutable"),
     QUENLOW_TRANSLATE_NOOP("SignTable", "Mountain trips\r\nWater Sports"),
     QUENLOW_TRANSLATE_NOOP(
         "SignTable",
         "Pisceans travel by feeling as much as by plan. Mountain trips appeal to their dreamy "
         "side, with misty valleys, quiet chapels, and wildflower meadows above the tree line. "
         "True to their element, they are most at home in water: a swim in a mountain lake, a "
         "morning on a paddleboard, or a canoe on a quiet river makes them lose track of time. "
         "They love music festivals, sunsets, and fishing harbors, and they fill a sketchbook "
         "where others would take photos.")},
}};

// Scans the twelve rows in order and returns the index of the first row whose SignName equals
// name, ready for use as SignTable[*row]. The match is exact, so case, spacing and language all
// count. "Leo" gives 4 and "Pisces" gives 11, while "leo", " Leo" or a translated name give no
// row. Callers must therefore pass the untranslated name exactly as the table spells it.
std::optional<int> findSignRow(std::string_view name) {
    // The cast turns the unsigned array size into int, so the loop index can be compared and
    // returned as the optional's int without a sign mismatch. Twelve rows fit easily.
    for (int r = 0; r < static_cast<int>(SignTable.size()); ++r) {
        // The twelve names are all distinct, so the first match is the only one. A row whose name
        // repeated an earlier one would never be found.
        if (SignTable[r].SignName == name)
            return r;
    }
    // When no row matches, applySignProfile returns false and leaves the reading's profile as it
    // was. That is how a reading keeps its previous profile when the sign is unknown.
    return std::nullopt;
}

} // namespace quenlow
